#pragma once

#include <vector>

#include "text/text.h"

namespace quorvel {

// Cuts one line (or an edit field's text) into fields: blanks (U+0001..U+0020)
// or commas separate fields; a double-quoted field may hold either, with ""
// standing for one quote.
//   "あ,a" -> {あ, a};  "a,,b" -> {a, "", b};  "a," -> {a, ""};  "\"a b\",c" -> {"a b", c}
std::vector<Text> SplitCommaText(TextView line);

}  // namespace quorvel
