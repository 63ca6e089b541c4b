// Text as the whole program counts it: UTF-16, one letter = one code unit.
//
// Positions are 0-based everywhere, as in the standard library, except in the
// Thai scanner and its rules (scanner/, rules/, and the kernel tests they
// call), where they are 1-based as the rule tables count letters: position 1
// is the first letter, and the scanner pads the line with a blank in front so
// that the first letter of the line stands at 2. Substring and LetterAt below
// are the 1-based accessors those folders use.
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
