#include "json_out.h"

#include "text/text_file.h"

namespace quorvel::cli {

namespace {

// The escape of an ASCII character, or nullptr when it is written as it is.
const char* AsciiEscape(char16_t c) {
  switch (c) {
    case u'\b': return "\\b";
    case u'\t': return "\\t";
    case u'\n': return "\\n";
    case u'\f': return "\\f";
    case u'\r': return "\\r";
    case u'"': return "\\\"";
    case u'\\': return "\\\\";
    default: return nullptr;
  }
}

}  // namespace

void AppendJsonString(std::string& out, TextView text) {
  out += '"';
  size_t plain = 0;  // start of the run not yet written
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0x20 && c != u'"' && c != u'\\') continue;
    AppendUtf8(out, text.substr(plain, i - plain));
    plain = i + 1;
    if (const char* escape = AsciiEscape(c)) {
      out += escape;
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  AppendUtf8(out, text.substr(plain));
  out += '"';
}

}  // namespace quorvel::cli
