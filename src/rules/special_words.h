// Special words 197..199 (ก็, บ่, ฤๅ) and lone consonants 200..242.
#pragma once

#include "rules/scan_context.h"

namespace quorvel {

// At a consonant where no consonant-initial rule matched (cluster flag off,
// Remaining() >= 2). True when a row was added; ctx.pos then advances by 2.
bool MatchSpecialWord(ScanContext& ctx);

// On the second pass at a letter U+0E01..U+0E4F where nothing matched: the
// lone-consonant row (ctx.pos advances by 1), setting the class carry of a high- or
// mid-class letter. False when the letter has no row.
bool MatchLoneConsonant(ScanContext& ctx);

}  // namespace quorvel
