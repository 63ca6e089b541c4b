// Trimming blanks and control characters (codes U+0020 and below) from the
// ends of a line. Other white space, the ideographic space U+3000 among it,
// is text and stays.
#pragma once

#include "text/text.h"

namespace quorvel {

constexpr bool IsBlankOrControl(char16_t c) { return c <= 0x0020; }

//   TrimmedView(u"\t สบาย \r\n") == u"สบาย";  TrimmedView(u"\u3000a") == u"\u3000a"
constexpr TextView TrimmedView(TextView text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlankOrControl(text[begin])) ++begin;
  while (end > begin && IsBlankOrControl(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

inline Text TrimControlAndBlanks(TextView text) { return Text(TrimmedView(text)); }

// The same, in the text's own room: a long line is not copied.
inline void TrimControlAndBlanksInPlace(Text& text) {
  const TextView kept = TrimmedView(text);
  const size_t begin = static_cast<size_t>(kept.data() - text.data());
  text.resize(begin + kept.size());
  text.erase(0, begin);
}

}  // namespace quorvel
