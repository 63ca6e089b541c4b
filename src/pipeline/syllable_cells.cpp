#include "pipeline/syllable_cells.h"

#include "pipeline/listed_word_division.h"
#include "rules/rule_numbers.h"

namespace quorvel {

namespace {

// The cells of one listed word: a cell per syllable when its readings agree
// on their number and its letters divide, else one.
void AddListedCells(const SyllableRow& row, int rule, std::vector<SyllableCell>& cells) {
  const std::vector<TextView> phonetic = SplitAtBlanks(row.phonetic);
  const std::vector<TextView> katakana = SplitAtBlanks(row.katakana);
  std::vector<size_t> at;
  if (phonetic.size() > 1 && phonetic.size() == katakana.size())
    at = DivideListedWord(row.thai, phonetic);
  if (at.empty()) {
    cells.push_back({row.thai, row.phonetic, row.katakana, rule, {}, true});
    return;
  }
  const TextView thai = row.thai;
  for (size_t i = 0; i < phonetic.size(); ++i) {
    SyllableCell cell{Text(thai.substr(at[i], at[i + 1] - at[i])),
                      Text(phonetic[i]),
                      Text(katakana[i]),
                      rule,
                      {},
                      true};
    if (cell.thai.empty() && i > 0)
      cell.sharedLetter = SharedLetter(thai, at[i], phonetic[i - 1], phonetic[i]);
    cells.push_back(std::move(cell));
  }
}

}  // namespace

std::vector<TextView> SplitAtBlanks(TextView text) {
  std::vector<TextView> pieces;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == u' ') ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != u' ') ++i;
    if (i > start) pieces.push_back(text.substr(start, i - start));
  }
  return pieces;
}

std::vector<SyllableCell> SyllableCells(std::span<const SyllableRow> rows) {
  std::vector<SyllableCell> cells;
  cells.reserve(rows.size());
  // ๆ copies the row before it, whose own reading it keeps: a listed word
  // repeated is divided as the word was, a number stays whole.
  int copiedRule = 0;
  for (const SyllableRow& row : rows) {
    if (row.rule != rule_number::kRepetition) copiedRule = row.rule;
    if (copiedRule == rule_number::kListedWord)
      AddListedCells(row, row.rule, cells);
    else
      cells.push_back({row.thai, row.phonetic, row.katakana, row.rule, {}, false});
  }
  return cells;
}

}  // namespace quorvel
