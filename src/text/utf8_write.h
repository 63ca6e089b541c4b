// Writing UTF-16 as UTF-8 into room the caller has made: at most three bytes
// per code unit (a surrogate pair, two units, takes four).
#pragma once

#include "text/text.h"

namespace quorvel {

// Writes the letter at text[i], not ASCII, at p and returns the end; i moves
// to the second unit of a surrogate pair. A lone surrogate is written as
// U+FFFD.
inline char* PutUtf8NonAscii(char* p, TextView text, size_t& i) {
  char32_t c = text[i];
  if (c < 0x800) {
    *p++ = static_cast<char>(0xC0 | (c >> 6));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
    return p;
  }
  if (c >= 0xD800 && c <= 0xDFFF) {
    if (c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
      *p++ = static_cast<char>(0xF0 | (c >> 18));
      *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
      return p;
    }
    c = 0xFFFD;
  }
  *p++ = static_cast<char>(0xE0 | (c >> 12));
  *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  *p++ = static_cast<char>(0x80 | (c & 0x3F));
  return p;
}

// Writes text at p (room for 3 * text.size() bytes) and returns the end.
inline char* PutUtf8(char* p, TextView text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] < 0x80)
      *p++ = static_cast<char>(text[i]);
    else
      p = PutUtf8NonAscii(p, text, i);
  }
  return p;
}

}  // namespace quorvel
