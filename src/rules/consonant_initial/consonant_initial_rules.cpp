// Rules 97 to 196: syllables that begin with their initial consonant (or cluster), which carries
// the vowel signs written above, below or after it, an optional tone mark and an optional final.
// Each comment gives the letters after the initial. Longer spellings come first, so a spelling
// that begins another is tried before it: ั T ว ะ (97/98) before ั T ว (121/122), ั ว ะ
// (119/120) before ั ว (163/164), T า F (117/118) before T า (161/162).
#include "rules/rule_table.h"

namespace quorvel::rules {
namespace {

using namespace notation;  // NOLINT(google-build-using-namespace): the rule-table notation

// clang-format off
constexpr RulePair kRows[] = {
    // Three or four letters after the initial.

    // 97/98    ั T ว ะ
    {97,  {MaiHanAkat, T, WoWaen, SaraA}, {6, 5},
     {I, "u", D, "a", V('?')},             {MARK, Live},    Kana("ua", "?")},
    // 99/100   ็ T อ F
    {99,  {MaiTaikhu, T, OAng, F},        {6, 5},
     {I, V('O'), D, FP(F)},                {MARK, Live},    Kana("O", FP(F))},
    // 101/102  ู T F
    {101, {SaraUu, T, F},                 {5, 4},
     {I, "u", D, "u", FP(F)},              {MARK, Live},    Kana("uu", FP(F))},
    // 103/104  ุ T F
    {103, {SaraU, T, F},                  {5, 4},
     {I, "u", D, FP(F)},                   {MARK, Live},    Kana("u", FP(F))},
    // 105/106  ื T อ
    {105, {SaraUee, T, OAng},             {5, 4},
     {I, V('U'), D, V('U')},               {MARK, Live},    Kana("UU", "")},
    // 107/108  ื T F
    {107, {SaraUee, T, F},                {5, 4},
     {I, V('U'), D, V('U'), FP(F)},        {MARK, Live},    Kana("UU", FP(F))},
    // 109/110  ึ T F
    {109, {SaraUe, T, F},                 {5, 4},
     {I, V('U'), D, FP(F)},                {MARK, Live},    Kana("U", FP(F))},
    // 111/112  ี T F
    {111, {SaraIi, T, F},                 {5, 4},
     {I, "i", D, "i", FP(F)},              {MARK, Live},    Kana("ii", FP(F))},
    // 113/114  ิ T ว
    {113, {SaraI, T, WoWaen},             {5, 4},
     {I, "i", D, "u"},                     {MARK, Live},    Kana("i", "u")},
    // 115/116  ิ T F
    {115, {SaraI, T, F},                  {5, 4},
     {I, "i", D, FP(F)},                   {MARK, Live},    Kana("i", FP(F))},
    // 117/118  T า F
    {117, {T, SaraAa, F},                 {5, 4},
     {I, "a", D, "a", FP(F)},              {MARK, Live},    Kana("aa", FP(F))},
    // 119/120  ั ว ะ
    {119, {MaiHanAkat, WoWaen, SaraA},    {5, 4},
     {I, "u", D, "a", V('?')},             {NoMark, DeadShort},       Kana("ua", "?")},
    // 121/122  ั T ว
    {121, {MaiHanAkat, T, WoWaen},        {5, 4},
     {I, "u", D, V(':'), "a"},             {MARK, Live},    Kana("uua", "")},
    // 123/124  ั T F
    {123, {MaiHanAkat, T, F},             {5, 4},
     {I, "a", D, FP(F)},                   {MARK, Live},    Kana("a", FP(F))},
    // 125/126  T อ F
    {125, {T, OAng, F},                   {5, 4},
     {I, V('O'), D, V('O'), FP(F)},        {MARK, Live},    Kana("OO", FP(F))},
    // 127/128  ็ อ F
    {127, {MaiTaikhu, OAng, F},           {5, 4},
     {I, V('O'), D, FP(F)},                {NoMark, DeadShortIfStop}, Kana("O", FP(F))},
    // 129/130  T ว F
    {129, {T, WoWaen, F},                 {5, 4},
     {I, "u", D, V(':'), "a", FP(F)},      {MARK, Live},    Kana("uua", FP(F))},

    // Two letters after the initial.

    // 131/132  ู F
    {131, {SaraUu, F},                    {4, 3},
     {I, "u", D, "u", FP(F)},              {NoMark, DeadLongIfStop}, Kana("uu", FP(F))},
    // 133/134  ู T
    {133, {SaraUu, T},                    {4, 3},
     {I, "u", D, "u"},                     {MARK, Live},    Kana("uu", "")},
    // 135/136  ุ F
    {135, {SaraU, F},                     {4, 3},
     {I, "u", D, FP(F)},                   {NoMark, DeadShortIfStop}, Kana("u", FP(F))},
    // 137/138  ุ T
    {137, {SaraU, T},                     {4, 3},
     {I, "u", D, V('?')},                  {MARK, Live},    Kana("u", "?")},
    // 139/140  ื อ
    {139, {SaraUee, OAng},                {4, 3},
     {I, V('U'), D, V('U')},               {NoMark, Live},       Kana("UU", "")},
    // 141/142  ื F
    {141, {SaraUee, F},                   {4, 3},
     {I, V('U'), D, V('U'), FP(F)},        {NoMark, DeadLongIfStop}, Kana("UU", FP(F))},
    // 143/144  ึ F
    {143, {SaraUe, F},                    {4, 3},
     {I, V('U'), D, FP(F)},                {NoMark, DeadShortIfStop}, Kana("U", FP(F))},
    // 145/146  ึ T
    {145, {SaraUe, T},                    {4, 3},
     {I, V('U'), D, V('?')},               {MARK, Live},    Kana("U", "?")},
    // 147/148  ี F
    {147, {SaraIi, F},                    {4, 3},
     {I, "i", D, "i", FP(F)},              {NoMark, DeadLongIfStop}, Kana("ii", FP(F))},
    // 149/150  ี T
    {149, {SaraIi, T},                    {4, 3},
     {I, "i", D, "i"},                     {MARK, Live},    Kana("ii", "")},
    // 151/152  ิ ว
    {151, {SaraI, WoWaen},                {4, 3},
     {I, "i", D, "u"},                     {NoMark, Live},       Kana("i", "u")},
    // 153/154  ิ F
    {153, {SaraI, F},                     {4, 3},
     {I, "i", D, FP(F)},                   {NoMark, DeadShortIfStop}, Kana("i", FP(F))},
    // 155/156  ิ T
    {155, {SaraI, T},                     {4, 3},
     {I, "i", D, V('?')},                  {MARK, Live},    Kana("i", "?")},
    // 157/158  T ำ
    {157, {T, SaraAm},                    {4, 3},
     {I, "a", D, "m"},                     {MARK, Live},    Kana("a", "m")},
    // 159/160  า F
    {159, {SaraAa, F},                    {4, 3},
     {I, "a", D, "a", FP(F)},              {NoMark, DeadLongIfStop}, Kana("aa", FP(F))},
    // 161/162  T า
    {161, {T, SaraAa},                    {4, 3},
     {I, "a", D, "a"},                     {MARK, Live},    Kana("aa", "")},
    // 163/164  ั ว
    {163, {MaiHanAkat, WoWaen},           {4, 3},
     {I, "u", D, V(':'), "a"},             {NoMark, Live},       Kana("uua", "")},
    // 165/166  ั F
    {165, {MaiHanAkat, F},                {4, 3},
     {I, "a", D, FP(F)},                   {NoMark, DeadShortIfStop}, Kana("a", FP(F))},
    // 167/168  T ะ
    {167, {T, SaraA},                     {4, 3},
     {I, "a", D, V('?')},                  {MARK, Live},    Kana("a", "?")},
    // 169/170  อ F
    {169, {OAng, F},                      {4, 3},
     {I, V('O'), D, V('O'), FP(F)},        {NoMark, DeadLongIfStop}, Kana("OO", FP(F))},
    // 171/172  T อ
    {171, {T, OAng},                      {4, 3},
     {I, V('O'), D, V('O')},               {MARK, Live},    Kana("OO", "")},
    // 173/174  ว F
    {173, {WoWaen, F},                    {4, 3},
     {I, "u", D, V(':'), "a", FP(F)},      {NoMark, DeadLongIfStop}, Kana("uua", FP(F))},
    // 175/176  T F
    {175, {T, F},                         {4, 3},
     {I, "o", D, FP(F)},                   {MARK, Live},    Kana("o", FP(F))},

    // One letter after the initial. 195/196: the inherent o before a final; the single form
    // reads a consonant followed by ร with the fixed readings of IsRFinalPair (Thai cell C + ร).

    // 177/178  ู
    {177, {SaraUu},                       {3, 2},
     {I, "u", D, "u"},                     {NoMark, Live},       Kana("uu", "")},
    // 179/180  ุ
    {179, {SaraU},                        {3, 2},
     {I, "u", D, V('?')},                  {NoMark, DeadShort},       Kana("u", "?")},
    // 181/182  ึ
    {181, {SaraUe},                       {3, 2},
     {I, V('U'), D, V('?')},               {NoMark, DeadShort},       Kana("U", "?")},
    // 183/184  ี
    {183, {SaraIi},                       {3, 2},
     {I, "i", D, "i"},                     {NoMark, Live},       Kana("ii", "")},
    // 185/186  ิ
    {185, {SaraI},                        {3, 2},
     {I, "i", D, V('?')},                  {NoMark, DeadShort},       Kana("i", "?")},
    // 187/188  ำ
    {187, {SaraAm},                       {3, 2},
     {I, "a", D, "m"},                     {NoMark, Live},       Kana("a", "m")},
    // 189/190  า
    {189, {SaraAa},                       {3, 2},
     {I, "a", D, "a"},                     {NoMark, Live},       Kana("aa", "")},
    // 191/192  ะ
    {191, {SaraA},                        {3, 2},
     {I, "a", D, V('?')},                  {NoMark, DeadShort},       Kana("a", "?")},
    // 193/194  อ
    {193, {OAng},                         {3, 2},
     {I, V('O'), D, V('O')},               {NoMark, Live},       Kana("OO", "")},
    // 195/196  F
    {195, {F},                            {3, 2},
     {I, "o", D, FP(F)},                   {NoMark, DeadShortIfStop}, Kana("o", FP(F)), RFinalReading},
};
// clang-format on

}  // namespace

extern const RuleGroup kConsonantInitialGroup{u"", kRows};

}  // namespace quorvel::rules
