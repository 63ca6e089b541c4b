// The comma-text rules on any line: every data file, the settings file and
// the Japanese edit fields are cut into fields by them.
//
// Input: the line as UTF-16LE code units (any unit, lone surrogates and NUL
// included).
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "text/comma_text.h"
#include "text/text_file.h"

namespace quorvel::fuzz {
namespace {

bool IsBlank(char16_t c) { return c >= 0x0001 && c <= 0x0020; }

// The fields written back as a line the rules must read unchanged: each field
// quoted with its quotes doubled, comma after comma.
Text QuoteAll(const std::vector<Text>& fields) {
  Text line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line.push_back(u',');
    line.push_back(u'"');
    for (char16_t c : fields[i]) {
      if (c == u'"') line.push_back(u'"');
      line.push_back(c);
    }
    line.push_back(u'"');
  }
  return line;
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const Text line = DecodeUtf16Le(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::vector<Text> fields = SplitCommaText(line);

  // No field is longer than the line, and a line with anything but blanks
  // gives at least one field.
  size_t total = 0;
  for (const Text& f : fields) total += f.size();
  QUORVEL_FUZZ_CHECK(total <= line.size());
  bool onlyBlanks = true;
  for (char16_t c : line) onlyBlanks = onlyBlanks && IsBlank(c);
  QUORVEL_FUZZ_CHECK(onlyBlanks == fields.empty());

  // Quoting every field and joining with commas gives the same fields back.
  if (!fields.empty()) QUORVEL_FUZZ_CHECK(SplitCommaText(QuoteAll(fields)) == fields);
  return 0;
}
