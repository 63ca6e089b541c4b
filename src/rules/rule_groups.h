// The syllable rule groups, tried by the scanner at steps 8 to 12 of a pass.
#pragma once

#include "rules/scan_context.h"

namespace quorvel {

// Rules 1..96: T[p] is ไ, ใ, โ, แ or เ. True when a row was added (p advanced).
bool MatchLeadingVowel(ScanContext& ctx);

// Rules 97..196: T[p] is a consonant. True when a row was added (p advanced).
bool MatchConsonantInitial(ScanContext& ctx);

}  // namespace quorvel
