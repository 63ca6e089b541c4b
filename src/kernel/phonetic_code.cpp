// placeholder
#include "kernel/phonetic_code.h"
namespace quorvel {
TextView CodeToIpa(TextView, const ThaiOptions&) { return {}; }
}  // namespace quorvel
