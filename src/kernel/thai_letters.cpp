// placeholder: implemented with the consonant table
#include "kernel/thai_letters.h"
namespace quorvel {
bool IsThaiConsonant(char16_t) { return false; }
bool IsThaiDigit(char16_t c) { return c >= 0x0E50 && c <= 0x0E59; }
bool IsPrintableAscii(char16_t c) { return c >= 33 && c <= 126; }
int ToneMarkIndex(char16_t) { return 0; }
int ConsonantClass(char16_t) { return 0; }
TextView InitialPhonetic(char16_t) { return {}; }
TextView ClusterPhonetic(TextView) { return {}; }
bool IsLeadingHPair(TextView) { return false; }
TextView FinalPhonetic(TextView, const ThaiOptions&) { return {}; }
bool IsKaranConsonant(TextView) { return false; }
bool IsSyllableFinal(TextView) { return false; }
bool IsStopFinal(TextView) { return false; }
bool IsFollowingVowelSign(TextView) { return false; }
bool IsLeadingOAi(TextView) { return false; }
bool IsSyllableBreak(TextView) { return true; }
bool IsFollowingSignOrMark(char16_t) { return false; }
long NextConsonantPos(TextView, long) { return -1; }
bool IsTrueCluster(TextView) { return false; }
}  // namespace quorvel
