// placeholder
#include "scanner/special_words.h"
namespace quorvel {
// Matches nothing: returns false and leaves ctx and its table unchanged.
bool MatchSpecialWord(ScanContext&) { return false; }
bool MatchLoneConsonant(ScanContext&) { return false; }
}  // namespace quorvel
