// placeholder
#include "rules/rule_groups.h"
namespace quorvel {
bool MatchLeadingVowel(ScanContext&) { return false; }
bool MatchConsonantInitial(ScanContext&) { return false; }
}  // namespace quorvel
