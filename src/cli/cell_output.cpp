/*
 * Writes syllable cells into an output string in two forms: AppendCellsJson builds a JSON array of
 * objects by hand through the json_out key and string helpers, and AppendCellsTsv writes one
 * tab-separated line per cell, led by the input number, with each text field escaped by
 * AppendTsvField.
 */
#include "cell_output.h"

#include <string_view>
#include <utility>

#include "json_out.h"
#include "text/text_file.h"

namespace quorvel::cli {

namespace {

// Escapes byte by byte on the UTF-8. Multi-byte characters pass through unchanged because their
// bytes are all 0x80 or above. For example, a tab between a and b is written as a, backslash, t,
// b.
void AppendTsvField(const Text& text, std::string& out) {
  for (const char c : TextToUtf8(text)) {
    switch (c) {
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
}

}  // namespace

void AppendCellsJson(std::span<const SyllableCell> cells, std::string& out) {
  out += '[';
  bool first = true;
  for (const SyllableCell& cell : cells) {
    // std::exchange returns the old flag and clears it, so a comma goes before every object but
    // the first.
    if (!std::exchange(first, false)) out += ',';
    out += '{';
    for (const auto& [key, text] : {std::pair<std::string_view, const Text*>{"thai", &cell.thai},
                                    {"phonetic", &cell.phonetic},
                                    {"katakana", &cell.katakana}}) {
      AppendJsonKey(out, key);
      AppendJsonString(out, *text);
      out += ',';
    }
    AppendJsonKey(out, "rule");
    out += std::to_string(cell.rule);
    out += '}';
  }
  out += ']';
}

void AppendCellsTsv(long inputNumber, std::span<const SyllableCell> cells, std::string& out) {
  for (const SyllableCell& cell : cells) {
    out += std::to_string(inputNumber);
    for (const Text* field : {&cell.thai, &cell.phonetic, &cell.katakana}) {
      out += '\t';
      AppendTsvField(*field, out);
    }
    out += '\t';
    out += std::to_string(cell.rule);
    out += '\n';
  }
}

}  // namespace quorvel::cli
