// Rules 1 to 4: syllables written with ไ (U+0E44) or ใ (U+0E43) before the initial. Both
// letters read alike, as a + the glide y; the katakana final is always "y" (イ), whatever
// typeB makes of the phonetic.
#include "rules/rule_table.h"

namespace quorvel::rules {
namespace {

using namespace notation;  // NOLINT(google-build-using-namespace): the rule-table notation

// clang-format off
constexpr RulePair kRows[] = {
    // 1/2  ไ CC T / ไ C T
    {1, {T}, {4, 3}, {I, "a", D, FP(YoYak)}, {MARK, Live}, Kana("a", "y")},
    // 3/4  ไ CC / ไ C
    {3, {},  {3, 2}, {I, "a", D, FP(YoYak)}, {NoMark, Live},    Kana("a", "y")},
};
// clang-format on

}  // namespace

extern const RuleGroup kSaraAiGroup{u"\u0E44\u0E43", kRows};  // ไ ใ

}  // namespace quorvel::rules
