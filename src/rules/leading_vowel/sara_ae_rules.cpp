// Rules 17 to 32: syllables written with แ (U+0E41) before the initial: long ɛɛ, or short ɛ
// written with ะ in an open syllable and with mai taikhu ็ before a final.
#include "rules/rule_table.h"

namespace quorvel::rules {
namespace {

using namespace notation;  // NOLINT(google-build-using-namespace): the rule-table notation

// clang-format off
constexpr RulePair kRows[] = {
    // 17/18  แ CC ็ T F / แ C ็ T F
    {17, {MaiTaikhu, T, F}, {6, 5}, {I, V('E'), D, FP(F)},         {MARK, Live},    Kana("E", FP(F))},
    // 19/20  แ CC ็ F / แ C ็ F
    {19, {MaiTaikhu, F},    {5, 4}, {I, V('E'), D, FP(F)},         {NoMark, DeadShortIfStop}, Kana("E", FP(F))},
    // 21/22  แ CC T F / แ C T F
    {21, {T, F},            {5, 4}, {I, V('E'), D, V('E'), FP(F)}, {MARK, Live},    Kana("EE", FP(F))},
    // 23/24  แ CC T ะ / แ C T ะ
    {23, {T, SaraA},        {5, 4}, {I, V('E'), D, V('?')},        {MARK, Live},    Kana("E", "?")},
    // 25/26  แ CC T / แ C T
    {25, {T},               {4, 3}, {I, V('E'), D, V('E')},        {MARK, Live},    Kana("EE", "")},
    // 27/28  แ CC F / แ C F
    {27, {F},               {4, 3}, {I, V('E'), D, V('E'), FP(F)}, {NoMark, DeadLongIfStop}, Kana("EE", FP(F))},
    // 29/30  แ CC ะ / แ C ะ
    {29, {SaraA},           {4, 3}, {I, V('E'), D, V('?')},        {NoMark, DeadShort},       Kana("E", "?")},
    // 31/32  แ CC / แ C
    {31, {},                {3, 2}, {I, V('E'), D, V('E')},        {NoMark, Live},       Kana("EE", "")},
};
// clang-format on

}  // namespace

extern const RuleGroup kSaraAeGroup{u"\u0E41", kRows};  // แ

}  // namespace quorvel::rules
