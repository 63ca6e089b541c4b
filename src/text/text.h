// Text as the whole program counts it: UTF-16, one letter = one code unit,
// positions 1-based.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

using Text = std::u16string;
using TextView = std::u16string_view;

// The count letters of s from the 1-based position start. A start below 1
// counts as 1, and the count is cut to what the text holds.
//   Substring(u"abcd", 0, 2) == u"ab";  Substring(u"abcd", 3, 9) == u"cd"
inline TextView Substring(TextView s, long start, long count) {
  if (start < 1) start = 1;
  if (count <= 0 || start > static_cast<long>(s.size())) return {};
  return s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count));
}

// The letter at 1-based position k, or U+0000 outside the text.
inline char16_t LetterAt(TextView s, long k) {
  return (k >= 1 && k <= static_cast<long>(s.size())) ? s[static_cast<size_t>(k - 1)] : u'\0';
}

}  // namespace quorvel
