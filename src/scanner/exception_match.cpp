// placeholder
#include "scanner/exception_match.h"
namespace quorvel {
ExceptionList ExceptionList::FromLines(const std::vector<Text>&) { return {}; }
ExceptionHit ExceptionMatch(const ExceptionList&, TextView, long, const ThaiOptions&) { return {}; }
Text AdjustKanaFinals(TextView k, const ThaiOptions&) { return Text(k); }
Text StripToneArrows(TextView k) { return Text(k); }
}  // namespace quorvel
