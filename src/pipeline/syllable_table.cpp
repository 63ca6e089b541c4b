#include "pipeline/syllable_table.h"

#include <charconv>
#include <iterator>

#include "kernel/thai_letters.h"

namespace quorvel {

void SyllableTable::AddSyllable(int rule, TextView thai, TextView phonetic, TextView katakana) {
  if (sink_ == nullptr || rows_.empty()) {
    rows_.push_back({rule, Text(thai), Text(phonetic), Text(katakana)});
    return;
  }
  // The last row is final once another comes: handed over, and its storage
  // used again for the new one.
  sink_->Take(rows_.back());
  SyllableRow& row = rows_.back();
  row.rule = rule;
  row.thai.assign(thai);
  row.phonetic.assign(phonetic);
  row.katakana.assign(katakana);
}

void SyllableTable::RepeatLastSyllable(int rule) {
  if (rows_.empty()) return;
  if (sink_ != nullptr) {
    sink_->Take(rows_.back());  // the repeated row keeps the last row's cells
    rows_.back().rule = rule;
    return;
  }
  SyllableRow copy = rows_.back();
  copy.rule = rule;
  rows_.push_back(std::move(copy));
}

void SyllableTable::AppendToLastThai(TextView text) {
  if (rows_.empty()) return;
  rows_.back().thai.append(text);
}

void SyllableTable::Finish() {
  if (sink_ == nullptr || rows_.empty()) return;
  sink_->Take(rows_.back());
  rows_.clear();
}

namespace {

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

bool IsBlankOrControl(char16_t c) { return c <= 0x0020; }

void TrimTrailing(Text& line) {
  while (!line.empty() && IsBlankOrControl(line.back())) line.pop_back();
}

bool IsLoneConsonantRule(int rule) { return rule >= 200 && rule <= 250; }

}  // namespace

void ColumnJoiner::Take(const SyllableRow& row) {
  const TextView cur = Cell(row, column_);
  const bool single = IsSingleAscii(cur);
  if (single && prevSingleAscii_) {
    // A run of single ASCII characters (a Latin word, a number) stays one word.
    TrimTrailing(line_);
    line_.append(cur);
  } else if (prevSingleAscii_) {
    line_.append(u" ").append(cur).append(u" ");
  } else if (IsLoneConsonantRule(row.rule)) {
    line_.append(cur).append(loneSeparator_);
  } else {
    line_.append(cur).append(u" ");
  }
  prevSingleAscii_ = single;
}

Text ColumnJoiner::Finish() {
  // TrimControlAndBlanks, in place.
  TrimTrailing(line_);
  size_t begin = 0;
  while (begin < line_.size() && IsBlankOrControl(line_[begin])) ++begin;
  line_.erase(0, begin);
  return std::move(line_);
}

void RuleJoiner::Take(const SyllableRow& row) {
  if (!line_.empty()) line_.push_back(u' ');
  char digits[16];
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
