// Decoding the program's text files from any bytes: byte-order marks, UTF-8,
// CP932, odd-length UTF-16, lone surrogates, NUL, and the cutting into lines.
//
// Input: the bytes of a file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "text/text_file.h"

namespace quorvel::fuzz {
namespace {

// The lines hold no line end, and joined again with LF they give the text
// with every line end made LF (a final line end aside).
void CheckLines(TextView text) {
  const std::vector<Text> lines = SplitLines(text);
  Text joined;
  for (const Text& line : lines) {
    QUORVEL_FUZZ_CHECK(line.find_first_of(u"\r\n") == Text::npos);
    joined += line;
    joined += u'\n';
  }
  Text expected;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    expected.push_back(text[i] == u'\r' ? u'\n' : text[i]);
  }
  if (!expected.empty() && expected.back() != u'\n') expected.push_back(u'\n');
  QUORVEL_FUZZ_CHECK(joined == expected);
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The Japanese tables and the settings file: a NUL ends the text.
  const Text text = DecodeTextBytes(bytes);
  QUORVEL_FUZZ_CHECK(text.find(u'\0') == Text::npos);
  CheckLines(text);

  // The Thai word lists: one unit per two bytes, the mark dropped, an odd
  // last byte ignored.
  const Text utf16 = DecodeUtf16Le(bytes);
  const bool marked = size >= 2 && data[0] == 0xFF && data[1] == 0xFE;
  QUORVEL_FUZZ_CHECK(utf16.size() == (size - (marked ? 2 : 0)) / 2);
  CheckLines(utf16);

  // UTF-8 both ways: valid input comes back byte for byte; any text, lone
  // surrogates included, gives valid UTF-8.
  bool valid = false;
  const Text fromUtf8 = Utf8ToText(bytes, &valid);
  if (valid) QUORVEL_FUZZ_CHECK(TextToUtf8(fromUtf8) == bytes);
  bool validAgain = false;
  Utf8ToText(TextToUtf8(utf16), &validAgain);
  QUORVEL_FUZZ_CHECK(validAgain);
  return 0;
}
