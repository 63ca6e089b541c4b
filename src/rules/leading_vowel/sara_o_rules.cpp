// Rules 5 to 16: syllables written with โ (U+0E42) before the initial: long o, or short o
// closed by a glottal stop when ะ follows.
#include "rules/rule_table.h"

namespace quorvel::rules {
namespace {

using namespace notation;  // NOLINT(google-build-using-namespace): the rule-table notation

// clang-format off
constexpr RulePair kRows[] = {
    // 5/6    โ CC T ะ / โ C T ะ
    {5,  {T, SaraA}, {5, 4}, {I, "o", D, V('?')},       {MARK, Live},    Kana("o", "?")},
    // 7/8    โ CC T F / โ C T F
    {7,  {T, F},     {5, 4}, {I, "o", D, "o", FP(F)},   {MARK, Live},    Kana("oo", FP(F))},
    // 9/10   โ CC T / โ C T
    {9,  {T},        {4, 3}, {I, "o", D, "o"},          {MARK, Live},    Kana("oo", "")},
    // 11/12  โ CC F / โ C F
    {11, {F},        {4, 3}, {I, "o", D, "o", FP(F)},   {NoMark, DeadLongIfStop}, Kana("oo", FP(F))},
    // 13/14  โ CC ะ / โ C ะ
    {13, {SaraA},    {4, 3}, {I, "o", D, V('?')},       {NoMark, DeadShort},       Kana("o", "?")},
    // 15/16  โ CC / โ C
    {15, {},         {3, 2}, {I, "o", D, "o"},          {NoMark, Live},       Kana("oo", "")},
};
// clang-format on

}  // namespace

extern const RuleGroup kSaraOGroup{u"\u0E42", kRows};  // โ

}  // namespace quorvel::rules
