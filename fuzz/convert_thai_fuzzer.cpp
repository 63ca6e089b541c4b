// One Thai conversion with any text and any word lists, as a user may write
// them by hand.
//
// Input: a flags byte, then three parts cut at the part marker:
//   special2.txt bytes, exception file bytes, the text to convert;
// all three read as UTF-16LE like the word lists (so the text may hold any
// code unit). Flag bits 0-4 are the option check boxes, bit 5 makes the
// exception file missing.
//
// Checks: the pre-segmented line and the exception rows matched in it are
// those of the plain reading in file order (tests/core/plain_reading.h); no
// exception file, no output; every output line is valid text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "fuzz_support.h"
#include "pipeline/convert_thai.h"
#include "text/text_file.h"
#include "pipeline/word_lists.h"
#include "plain_reading.h"  // tests/core: the file-order reading the indexes stand for

namespace {
// Rows looked at by the plain exception match, at most, per input.
constexpr size_t kRowVisits = 200000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const Input input = CutInput(data, size, 3);

  // The lists as LoadThaiWordLists builds them from the files' text.
  WordListFiles files;
  files.fixedCutPresent = true;
  for (Text& line : SplitLines(DecodeUtf16Le(input.parts[0])))
    if (!line.empty()) files.fixedCutWords.push_back(std::move(line));
  files.exceptionPresent = (input.flags & 0x20) == 0;
  if (files.exceptionPresent)
    files.exceptions = ExceptionList::FromLines(SplitLines(DecodeUtf16Le(input.parts[1])));
  const ThaiWordLists lists(std::move(files));

  ThaiOptions opts;
  opts.ngFinalAsN = input.flags & 0x01;
  opts.toneArrows = (input.flags & 0x02) == 0;
  opts.keepUnderbars = (input.flags & 0x04) == 0;
  opts.typeB = input.flags & 0x08;
  opts.shortStopKana = input.flags & 0x10;

  const Text text = DecodeUtf16Le(input.parts[2]);
  SyllableTable table;
  const ThaiConversion result = ConvertThaiWithRows(text, lists, opts, table);

  // The indexed lists give what the plain file-order reading gives: the
  // pre-segmented line, and the exception row found at each place of it (as
  // many places as a budget of row visits allows, so inputs stay fast).
  QUORVEL_FUZZ_CHECK(result.presegmented == plain_reading::PlainPreSegment(text, lists));
  const TextView cut = result.presegmented;
  const size_t rows = std::max<size_t>(1, lists.Exceptions().Rows().size());
  const long places = static_cast<long>(std::min(cut.size() + 1, kRowVisits / rows));
  for (long p = 1; p <= places; ++p)
    QUORVEL_FUZZ_CHECK(lists.Exceptions().FirstMatch(cut, p) ==
                       plain_reading::PlainFirstMatch(lists.Exceptions(), cut, p));

  if (!lists.ExceptionPresent()) {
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
