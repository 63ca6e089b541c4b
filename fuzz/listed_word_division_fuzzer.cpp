// The division of a listed word among the syllables of its reading, with any
// word and any reading, as a user may add them to the exception list.
//
// Input: a flags byte (unused), then two parts cut at the part marker: the
// Thai word and its phonetic text, both read as UTF-16LE (so they may hold
// any code unit); the katakana is the phonetic again, so the two agree on
// their syllables.
//
// Checks: the division is empty or ascends from 0 to the word's length with a
// position per syllable; the cells of the word's row give back its letters
// exactly, one cell per syllable when divided, and a cell without letters
// names the consonant it shares.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "pipeline/listed_word_division.h"
#include "pipeline/syllable_cells.h"
#include "rules/rule_numbers.h"
#include "text/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const Input input = CutInput(data, size, 2);
  const Text thai = DecodeUtf16Le(input.parts[0]);
  const Text phonetic = DecodeUtf16Le(input.parts[1]);

  const std::vector<TextView> syllables = SplitAtBlanks(phonetic);
  const std::vector<size_t> at = DivideListedWord(thai, syllables);
  if (!at.empty()) {
    QUORVEL_FUZZ_CHECK(at.size() == syllables.size() + 1);
    QUORVEL_FUZZ_CHECK(at.front() == 0 && at.back() == thai.size());
    for (size_t i = 1; i < at.size(); ++i) QUORVEL_FUZZ_CHECK(at[i - 1] <= at[i]);
  }

  SyllableTable table;
  table.AddSyllable(rule_number::kListedWord, thai, phonetic, phonetic);
  const std::vector<SyllableCell> cells = SyllableCells(table.Rows());
  Text joined;
  for (const SyllableCell& cell : cells) {
    joined += cell.thai;
    QUORVEL_FUZZ_CHECK(cell.rule == rule_number::kListedWord && cell.listed);
    QUORVEL_FUZZ_CHECK(cell.sharedLetter.size() <= 1);
    if (!cell.sharedLetter.empty()) QUORVEL_FUZZ_CHECK(cell.thai.empty());
  }
  QUORVEL_FUZZ_CHECK(joined == thai);
  QUORVEL_FUZZ_CHECK(cells.size() == (syllables.size() > 1 && !at.empty() ? syllables.size() : 1));
  return 0;
}
