// Writing JSON straight into an output buffer, without a document or a string
// per field.
#pragma once

#include <string>

#include "text/text.h"

namespace quorvel::cli {

// Appends text as a quoted JSON string, byte for byte as nlohmann::json's
// dump() writes the string TextToUtf8(text) with ensure_ascii off: the quote
// and the backslash escaped, \b \t \n \f \r by name, the other controls
// below U+0020 as \u00xx, everything else as UTF-8; a lone surrogate becomes U+FFFD (TextToUtf8 does
// so, and the dump has nothing left to replace).
void AppendJsonString(std::string& out, TextView text);

// Appends "key": (the key is plain ASCII that needs no escape).
inline void AppendJsonKey(std::string& out, std::string_view key) {
  out += '"';
  out += key;
  out += "\":";
}

}  // namespace quorvel::cli
