// One Thai conversion with any text and any word lists, as a user may write
// them by hand.
//
// Input: a flags byte, then three parts cut at the part marker:
//   special2.txt bytes, exception file bytes, the text to convert;
// all three read as UTF-16LE like the word lists (so the text may hold any
// code unit). Flag bits 0-4 are the option check boxes, bit 5 makes the
// exception file missing.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "pipeline/convert_thai.h"
#include "pipeline/text_file.h"
#include "pipeline/word_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const Input input = CutInput(data, size, 3);

  // The lists as LoadThaiWordLists builds them from the files' text.
  ThaiWordLists lists;
  lists.fixedCutPresent = true;
  for (Text& line : SplitLines(DecodeUtf16Le(input.parts[0])))
    if (!line.empty()) lists.fixedCutWords.push_back(std::move(line));
  lists.exceptionPresent = (input.flags & 0x20) == 0;
  if (lists.exceptionPresent)
    lists.exceptions = ExceptionList::FromLines(SplitLines(DecodeUtf16Le(input.parts[1])));

  ThaiOptions opts;
  opts.N_Flg = input.flags & 0x01;
  opts.No_Arrow_Flg = input.flags & 0x02;
  opts.No_Bar_Flg = input.flags & 0x04;
  opts.Yoko_Flg = input.flags & 0x08;
  opts.Tsu_Flg = input.flags & 0x10;

  const Text text = DecodeUtf16Le(input.parts[2]);
  SyllableTable table;
  const ThaiConversion result = ConvertThai(text, lists, opts, &table);

  // Pre-segmentation only puts blanks in.
  auto withoutBlanks = [](TextView t) {
    Text out;
    for (char16_t c : t)
      if (c != u' ') out.push_back(c);
    return out;
  };
  QUORVEL_FUZZ_CHECK(withoutBlanks(result.presegmented) == withoutBlanks(text));

  if (!lists.exceptionPresent) {
    QUORVEL_FUZZ_CHECK(table.Empty());
    QUORVEL_FUZZ_CHECK(result.syllables.empty() && result.phonetic.empty() &&
                       result.katakana.empty() && result.rules.empty());
  }
  // The output lines are text a window can show and a clipboard can take.
  for (const Text* line : {&result.presegmented, &result.syllables, &result.phonetic,
                           &result.katakana, &result.rules})
    TextToUtf8(*line);
  return 0;
}
