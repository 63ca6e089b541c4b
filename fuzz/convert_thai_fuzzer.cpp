// One Thai conversion with any text and any word lists, as a user may write
// them by hand.
//
// Input: a flags byte, then three parts cut at the part marker:
//   special2.txt bytes, exception file bytes, the text to convert;
// all three read as UTF-16LE like the word lists (so the text may hold any
// code unit). Flag bits 0-4 are the option check boxes, bit 5 makes the
// exception file missing, bit 6 prepares the pre-segmentation ahead (as
// LoadThaiWordLists does) instead of letting ConvertThai make its own.
#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>

#include "fuzz_support.h"
#include "pipeline/convert_thai.h"
#include "pipeline/replace_all.h"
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

  if (input.flags & 0x40) PreparePreSegment(lists);

  ThaiOptions opts;
  opts.N_Flg = input.flags & 0x01;
  opts.No_Arrow_Flg = input.flags & 0x02;
  opts.No_Bar_Flg = input.flags & 0x04;
  opts.Yoko_Flg = input.flags & 0x08;
  opts.Tsu_Flg = input.flags & 0x10;

  const Text text = DecodeUtf16Le(input.parts[2]);
  SyllableTable table;
  const ThaiConversion result = ConvertThai(text, lists, opts, &table);

  // Pre-segmentation gives what wrapping each word in blanks with ReplaceAll,
  // one word after the other, gives; a word without a blank that came before
  // and a word of blanks alone after the first are left out.
  Text expected = text;
  std::set<TextView> done;
  bool blankWordDone = false;
  auto wrap = [&](TextView word) {
    if (word.empty()) return;
    const bool blanksOnly = word.find_first_not_of(u' ') == TextView::npos;
    if (blanksOnly && std::exchange(blankWordDone, true)) return;
    if (!blanksOnly && word.find(u' ') == TextView::npos && !done.insert(word).second) return;
    ReplaceAll(expected, word, u" " + Text(word) + u" ");
  };
  for (const Text& word : lists.fixedCutWords) wrap(word);
  for (const ExceptionRow& row : lists.exceptions.Rows())
    if (row.preSplit) wrap(row.thai);
  QUORVEL_FUZZ_CHECK(result.presegmented == expected);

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
