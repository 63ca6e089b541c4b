/*
 * Appends UTF-16 text as a quoted JSON string: the buffer first grows to its worst case, each unit
 * is written through a raw pointer, and the unused tail is trimmed off.
 */
#include "json_out.h"

#include "text/utf8_write.h"

namespace quorvel::cli {

void AppendJsonString(std::string& out, TextView text) {
  // Room for the longest writing, \u00xx for every unit, then plain stores.
  const size_t start = out.size();
  out.resize(start + 2 + 6 * text.size());
  char* p = out.data() + start;
  *p++ = '"';
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0x80) {
      p = PutUtf8NonAscii(p, text, i);
      continue;
    }
    if (c >= 0x20 && c != u'"' && c != u'\\') {
      *p++ = static_cast<char>(c);
      continue;
    }
    *p++ = '\\';
    switch (c) {
      case u'\b': *p++ = 'b'; break;
      case u'\t': *p++ = 't'; break;
      case u'\n': *p++ = 'n'; break;
      case u'\f': *p++ = 'f'; break;
      case u'\r': *p++ = 'r'; break;
      case u'"': *p++ = '"'; break;
      case u'\\': *p++ = '\\'; break;
      default: {  // another control
        static constexpr char kHex[] = "0123456789abcdef";
        *p++ = 'u';
        *p++ = '0';
        *p++ = '0';
        *p++ = kHex[c >> 4];
        *p++ = kHex[c & 0xF];
      }
    }
  }
  *p++ = '"';
  // p marks the end of what was written, so the surplus room is dropped.
  out.resize(static_cast<size_t>(p - out.data()));
}

}  // namespace quorvel::cli
