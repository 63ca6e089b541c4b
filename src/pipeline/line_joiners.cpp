/*
 * Turns the rows of a syllable table into output lines, one row at a time. ColumnJoiner reads one
 * cell of each row and spaces it by what came before: runs of single printable ASCII cells are
 * glued into one word, lone-consonant rows take the caller's separator, and every other cell is
 * followed by a blank that Finish trims. RuleJoiner writes the rule numbers with blanks between
 * them. JoinColumn and JoinRuleNumbers feed a whole table through one joiner each.
 */
#include "pipeline/line_joiners.h"

#include <charconv>
#include <iterator>

#include "kernel/thai_letters.h"
#include "rules/rule_numbers.h"
#include "text/trim.h"

namespace quorvel {

namespace {

// Katakana, and any value outside the three, falls through to the katakana cell, so every path
// returns a reference into the row.
const Text& Cell(const SyllableRow& row, Column column) {
  switch (column) {
    case Column::Thai:
      return row.thai;
    case Column::Phonetic:
      return row.phonetic;
    case Column::Katakana:
      break;
  }
  return row.katakana;
}

bool IsSingleAscii(TextView cell) { return cell.size() == 1 && IsPrintableAscii(cell[0]); }

void TrimTrailing(Text& line) {
  while (!line.empty() && IsBlankOrControl(line.back())) line.pop_back();
}

}  // namespace

void ColumnJoiner::Take(const SyllableRow& row) {
  const TextView cur = Cell(row, column_);
  const bool single = IsSingleAscii(cur);
  // Example: cells "4", "2", "ก" give "4 ", then "42" once the blank is trimmed, then "42 ก ".
  if (single && prevSingleAscii_) {
    // A run of single ASCII characters (a Latin word, a number) stays one word.
    TrimTrailing(line_);
    line_.append(cur);
  } else if (prevSingleAscii_) {
    // The run ended without a trailing blank, so one goes before this cell as well as after it.
    line_.append(u" ").append(cur).append(u" ");
  } else if (rule_number::IsLoneConsonant(row.rule)) {
    line_.append(cur).append(loneSeparator_);
  } else {
    line_.append(cur).append(u" ");
  }
  prevSingleAscii_ = single;
}

Text ColumnJoiner::Finish() {
  TrimControlAndBlanksInPlace(line_);
  return std::move(line_);
}

void RuleJoiner::Take(const SyllableRow& row) {
  if (!line_.empty()) line_.push_back(u' ');
  char digits[16];
  // to_chars writes ASCII digits (and '-' for a negative rule), which widen one by one to
  // char16_t.
  const char* end = std::to_chars(std::begin(digits), std::end(digits), row.rule).ptr;
  for (const char* c = digits; c != end; ++c) line_.push_back(static_cast<char16_t>(*c));
}

Text JoinColumn(const SyllableTable& table, Column column, TextView loneSeparator) {
  ColumnJoiner joiner(column, loneSeparator);
  for (const SyllableRow& row : table.Rows()) joiner.Take(row);
  return joiner.Finish();
}

Text JoinRuleNumbers(const SyllableTable& table) {
  RuleJoiner joiner;
  for (const SyllableRow& row : table.Rows()) joiner.Take(row);
  return joiner.Finish();
}

Text StripUnderbars(Text text) {
  // ReplaceAll of "_" by nothing, in one pass and in the text's own room: a
  // long line is not copied.
  std::erase(text, u'_');
  return text;
}

}  // namespace quorvel
