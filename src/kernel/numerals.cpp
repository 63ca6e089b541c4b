// placeholder
#include "kernel/numerals.h"
namespace quorvel {
int DigitRunLength(TextView, long) { return 0; }
DigitReading ThaiDigitReading(bool, bool, bool, bool, char16_t) { return {}; }
NumberReading ReadThaiNumber(TextView, long, const ThaiOptions&) { return {}; }
}  // namespace quorvel
