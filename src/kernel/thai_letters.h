// Thai letter classes, the consonant table, clusters and ห-led pairs, and the
// small one- and two-letter tests the scanner and the rules apply.
#pragma once

#include "kernel/options.h"
#include "text/text.h"

namespace quorvel {

// The four tone marks, numbered as the tone tables count them.
enum class ToneMark : int { None = 0, MaiEk = 1, MaiTho = 2, MaiTri = 3, MaiChattawa = 4 };

// Consonant class as ComputeTone uses it.
enum ConsonantClassCode : int { kNoClass = 0, kLowClass = 1, kMidClass = 2, kHighClass = 3 };

bool IsThaiConsonant(char16_t c);   // U+0E01, U+0E02, U+0E04, U+0E06..U+0E2E
bool IsThaiDigit(char16_t c);       // U+0E50..U+0E59
bool IsPrintableAscii(char16_t c);  // codes 33..126
ToneMark ToneMarkOf(char16_t c);    // ่ ้ ๊ ๋, else ToneMark::None
int ConsonantClass(char16_t c);     // ConsonantClassCode; 0 outside the table, ฤ and ฦ

TextView InitialPhonetic(char16_t c);  // empty for non-consonants
TextView ClusterPhonetic(TextView pair);  // 15 true clusters and 8 ห-led pairs, else empty
bool IsLeadingHPair(TextView pair);       // one of the 8 ห-led pairs
TextView FinalPhonetic(TextView s, const ThaiOptions& opts);  // first letter; B column under typeB

bool IsKaranConsonant(TextView pair);    // consonant followed by ์
bool IsSyllableFinal(TextView pair);     // first letter can close, second no following sign or mark
bool IsStopFinal(TextView s);            // first letter is a stop final
bool IsFollowingVowelSign(TextView s);   // exactly one letter of U+0E30..U+0E39, ็, ์
bool IsLeadingOAi(TextView s);           // exactly one of โ ใ ไ
bool IsSyllableBreak(TextView s);        // false only for exactly one following sign or mark
bool IsFollowingSignOrMark(char16_t c);  // U+0E30..U+0E39, U+0E47..U+0E4C

// First 1-based position i, start <= i < length, holding a consonant; -1 when none.
long NextConsonantPos(TextView text, long start);

// The window is four letters around the next consonant: the letter before it,
// the consonant, and the two letters after it.
bool IsTrueCluster(TextView window);

}  // namespace quorvel
