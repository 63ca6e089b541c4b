// placeholder
#include "kernel/katakana.h"
namespace quorvel {
Text KanaForSyllable(TextView, TextView, const ThaiOptions&) { return {}; }
TextView NucleusKana(TextView) { return {}; }
}  // namespace quorvel
