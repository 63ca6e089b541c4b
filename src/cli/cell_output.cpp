#include "cell_output.h"

#include <ostream>
#include <string>

#include "text/text_file.h"

namespace quorvel::cli {

namespace {

std::string TsvField(const Text& text) {
  std::string out;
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
  return out;
}

}  // namespace

nlohmann::ordered_json CellsJson(std::span<const SyllableCell> cells) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const SyllableCell& cell : cells)
    list.push_back({{"thai", TextToUtf8(cell.thai)},
                    {"phonetic", TextToUtf8(cell.phonetic)},
                    {"katakana", TextToUtf8(cell.katakana)},
                    {"rule", cell.rule}});
  return list;
}

void PrintCellsTsv(long inputNumber, std::span<const SyllableCell> cells, std::ostream& out) {
  for (const SyllableCell& cell : cells)
    out << inputNumber << '\t' << TsvField(cell.thai) << '\t' << TsvField(cell.phonetic) << '\t'
        << TsvField(cell.katakana) << '\t' << cell.rule << '\n';
}

}  // namespace quorvel::cli
