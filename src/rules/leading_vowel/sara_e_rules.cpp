// Rules 33 to 96: syllables written with เ (U+0E40) before the initial. The letters after the
// initial tell the vowels apart: the diphthongs ɯa (เ-ือ) and ia (เ-ีย), long ə (เ-ิ before a
// final, เ-อ, เ-ย), short ɔ (เ-าะ), short ə (เ-อะ), aw (เ-า), short e (เ-ะ, or ็ before a
// final) and long e. Longer and more specific spellings come first.
#include "rules/rule_table.h"

namespace quorvel::rules {
namespace {

using namespace notation;  // NOLINT(google-build-using-namespace): the rule-table notation

// clang-format off
constexpr RulePair kRows[] = {
    // 33/34  เ CC ื T อ ะ / เ C ื T อ ะ
    {33, {SaraUee, T, OAng, SaraA}, {7, 6},
     {I, V('U'), D, "a", V('?')},         {MARK, Live},    Kana("Ua", "")},
    // 35/36  เ CC ื T อ F / เ C ื T อ F
    {35, {SaraUee, T, OAng, F},     {7, 6},
     {I, V('U'), D, V(':'), "a", FP(F)},  {MARK, Live},    Kana("UUa", FP(F))},
    // 37/38  เ CC ี T ย ะ / เ C ี T ย ะ
    {37, {SaraIi, T, YoYak, SaraA}, {7, 6},
     {I, "i", D, "a", V('?')},            {MARK, Live},    Kana("ia", "")},
    // 39/40  เ CC ี T ย F / เ C ี T ย F
    {39, {SaraIi, T, YoYak, F},     {7, 6},
     {I, "i", D, V(':'), "a", FP(F)},     {MARK, Live},    Kana("iia", FP(F))},
    // 41/42  เ CC ื อ ะ / เ C ื อ ะ
    {41, {SaraUee, OAng, SaraA},    {6, 5},
     {I, V('U'), D, "a", V('?')},         {NoMark, DeadShort},       Kana("Ua", "")},
    // 43/44  เ CC ื อ F / เ C ื อ F
    {43, {SaraUee, OAng, F},        {6, 5},
     {I, V('U'), D, V(':'), "a", FP(F)},  {NoMark, DeadLongIfStop}, Kana("UUa", FP(F))},
    // 45/46  เ CC ื T อ / เ C ื T อ
    {45, {SaraUee, T, OAng},        {6, 5},
     {I, V('U'), D, V(':'), "a"},         {MARK, Live},    Kana("UUa", "")},
    // 47/48  เ CC ี ย ะ / เ C ี ย ะ
    {47, {SaraIi, YoYak, SaraA},    {6, 5},
     {I, "i", D, "a", V('?')},            {NoMark, DeadShort},       Kana("ia", "?")},
    // 49/50  เ CC ี ย F / เ C ี ย F
    {49, {SaraIi, YoYak, F},        {6, 5},
     {I, "i", D, V(':'), "a", FP(F)},     {NoMark, DeadLongIfStop}, Kana("iia", FP(F))},
    // 51/52  เ CC ี T ย / เ C ี T ย
    {51, {SaraIi, T, YoYak},        {6, 5},
     {I, "i", D, V(':'), "a"},            {MARK, Live},    Kana("iia", "")},
    // 53/54  เ CC ิ T F / เ C ิ T F
    {53, {SaraI, T, F},             {6, 5},
     {I, V('W'), D, V('W'), FP(F)},       {MARK, Live},    Kana("WW", FP(F))},
    // 55/56  เ CC T า ะ / เ C T า ะ
    {55, {T, SaraAa, SaraA},        {6, 5},
     {I, V('O'), D, V('?')},              {MARK, Live},    Kana("O", "?")},
    // 57/58  เ CC T อ ะ / เ C T อ ะ
    {57, {T, OAng, SaraA},          {6, 5},
     {I, V('W'), D, V('?')},              {MARK, Live},    Kana("W", "?")},
    // 59/60  เ CC ็ T F / เ C ็ T F
    {59, {MaiTaikhu, T, F},         {6, 5},
     {I, "e", D, FP(F)},                  {MARK, Live},    Kana("e", FP(F))},
    // 61/62  เ CC ื อ / เ C ื อ
    {61, {SaraUee, OAng},           {5, 4},
     {I, V('U'), D, V(':'), "a"},         {NoMark, Live},       Kana("UUa", "")},
    // 63/64  เ CC ี ย / เ C ี ย
    {63, {SaraIi, YoYak},           {5, 4},
     {I, "i", D, V(':'), "a"},            {NoMark, Live},       Kana("iia", "")},
    // 65/66  เ CC ิ F / เ C ิ F
    {65, {SaraI, F},                {5, 4},
     {I, V('W'), D, V('W'), FP(F)},       {NoMark, DeadLongIfStop}, Kana("WW", FP(F))},
    // 67/68  เ CC า ะ / เ C า ะ
    {67, {SaraAa, SaraA},           {5, 4},
     {I, V('O'), D, V('?')},              {NoMark, DeadShort},       Kana("O", "?")},
    // 69/70  เ CC T า / เ C T า
    {69, {T, SaraAa},               {5, 4},
     {I, "a", D, FP(WoWaen)},             {MARK, Live},    Kana("aw", "")},
    // 71/72  เ CC T ะ / เ C T ะ
    {71, {T, SaraA},                {5, 4},
     {I, "e", D, V('?')},                 {MARK, Live},    Kana("e", "?")},
    // 73/74  เ CC อ ะ / เ C อ ะ
    {73, {OAng, SaraA},             {5, 4},
     {I, V('W'), D, V('?')},              {NoMark, DeadShort},       Kana("W", "?")},
    // 75/76  เ CC T อ / เ C T อ
    {75, {T, OAng},                 {5, 4},
     {I, V('W'), D, V('W')},              {MARK, Live},    Kana("WW", "")},
    // 77/78  เ CC T ย / เ C T ย, the letter after ย is not ์
    {77, {T, YoYak},                {5, 4},
     {I, V('W'), D, V('W'), FP(YoYak)},   {MARK, Live},    Kana("WWy", ""), NotBeforeThanthakhat},
    // 79/80  เ CC T F / เ C T F
    {79, {T, F},                    {5, 4},
     {I, "e", D, "e", FP(F)},             {MARK, Live},    Kana("ee", FP(F))},
    // 81/82  เ CC ็ F / เ C ็ F
    {81, {MaiTaikhu, F},            {5, 4},
     {I, "e", D, FP(F)},                  {NoMark, DeadShortIfStop}, Kana("e", FP(F))},
    // 83/84  เ CC า / เ C า
    {83, {SaraAa},                  {4, 3},
     {I, "a", D, FP(WoWaen)},             {NoMark, Live},       Kana("aw", "")},
    // 85/86  เ CC ะ / เ C ะ
    {85, {SaraA},                   {4, 3},
     {I, "e", D, V('?')},                 {NoMark, DeadShort},       Kana("e", "?")},
    // 87/88  เ CC อ / เ C อ
    {87, {OAng},                    {4, 3},
     {I, V('W'), D, V('W')},              {NoMark, Live},       Kana("WW", "")},
    // 89/90  เ CC ย / เ C ย, the letter after ย is not ์
    {89, {YoYak},                   {4, 3},
     {I, V('W'), D, V('W'), FP(YoYak)},   {NoMark, Live},       Kana("WWy", ""), NotBeforeThanthakhat},
    // 91/92  เ CC F / เ C F
    {91, {F},                       {4, 3},
     {I, "e", D, "e", FP(F)},             {NoMark, DeadLongIfStop}, Kana("ee", FP(F))},
    // 93/94  เ CC T / เ C T
    {93, {T},                       {4, 3},
     {I, "e", D, "e"},                    {MARK, Live},    Kana("ee", "")},
    // 95/96  เ CC / เ C
    {95, {},                        {3, 2},
     {I, "e", D, "e"},                    {NoMark, Live},       Kana("ee", "")},
};
// clang-format on

}  // namespace

extern const RuleGroup kSaraEGroup{u"\u0E40", kRows};  // เ

}  // namespace quorvel::rules
