#include "text/replace_all.h"

namespace quorvel {

// Builds the result in one left-to-right pass: the text after each
// replacement is searched, the replacement itself never is.
void ReplaceAll(Text& text, TextView find, TextView replacement) {
  if (find.empty()) return;
  size_t hit = TextView(text).find(find);
  if (hit == TextView::npos) return;
  Text out;
  out.reserve(text.size());
  size_t from = 0;
  while (hit != TextView::npos) {
    out.append(text, from, hit - from);
    out.append(replacement);
    from = hit + find.size();
    hit = TextView(text).find(find, from);
  }
  out.append(text, from, Text::npos);
  text = std::move(out);
}

}  // namespace quorvel
