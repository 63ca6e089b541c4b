// placeholder
#include "kernel/r_final.h"
namespace quorvel {
bool IsRFinalPair(char16_t, char16_t) { return false; }
TextView RFinalPhonetic(char16_t) { return {}; }
TextView RFinalKana(char16_t) { return {}; }
}  // namespace quorvel
