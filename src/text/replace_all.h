#pragma once

#include "text/text.h"

namespace quorvel {

// Replaces every occurrence of find, left to right; the search goes on after
// the inserted text, so inserted text is never searched again. An empty find
// leaves the text unchanged.
//   ReplaceAll("aaa", "aa", "b") -> "ba";  ReplaceAll("sa_baay", "_", "") -> "sabaay"
void ReplaceAll(Text& text, TextView find, TextView replacement);

}  // namespace quorvel
