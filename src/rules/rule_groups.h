// The syllable rule groups, tried by the scanner after the listed words.
#pragma once

#include "rules/scan_context.h"

namespace quorvel {

// Rules 1..96: the letter at ctx.pos is ไ, ใ, โ, แ or เ. True when a row was added
// (ctx.pos advanced).
bool MatchLeadingVowel(ScanContext& ctx);

// Rules 97..196: the letter at ctx.pos is a consonant. True when a row was added
// (ctx.pos advanced).
bool MatchConsonantInitial(ScanContext& ctx);

}  // namespace quorvel
