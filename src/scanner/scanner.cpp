// placeholder
#include "scanner/scanner.h"
namespace quorvel {
void ScanSyllables(TextView, const ExceptionList&, const ThaiOptions&, SyllableTable&) {}
}  // namespace quorvel
