#include "pipeline/syllable_table.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "kernel/thai_letters.h"
#include "pipeline/convert_thai.h"
#include "pipeline/replace_all.h"

namespace quorvel {

void SyllableTable::AddSyllable(int rule, TextView thai, TextView phonetic, TextView katakana) {
  rows_.push_back({rule, Text(thai), Text(phonetic), Text(katakana)});
}

void SyllableTable::RepeatLastSyllable(int rule) {
  if (rows_.empty()) return;
  SyllableRow copy = rows_.back();
  copy.rule = rule;
  rows_.push_back(std::move(copy));
}

void SyllableTable::AppendToLastThai(TextView text) {
  if (rows_.empty()) return;
  rows_.back().thai.append(text);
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

Text JoinColumn(const SyllableTable& table, Column column, TextView loneSeparator) {
  // Each cell with at most two blanks or a separator around it: one allocation.
  size_t size = 0;
  for (const SyllableRow& row : table.Rows())
    size += Cell(row, column).size() + std::max<size_t>(2, loneSeparator.size());
  Text line;
  line.reserve(size);
  TextView prev;
  for (const SyllableRow& row : table.Rows()) {
    const TextView cur = Cell(row, column);
    if (IsSingleAscii(cur) && IsSingleAscii(prev)) {
      // A run of single ASCII characters (a Latin word, a number) stays one word.
      TrimTrailing(line);
      line.append(cur);
    } else if (IsSingleAscii(prev)) {
      line.append(u" ").append(cur).append(u" ");
    } else if (IsLoneConsonantRule(row.rule)) {
      line.append(cur).append(loneSeparator);
    } else {
      line.append(cur).append(u" ");
    }
    prev = cur;
  }
  // TrimControlAndBlanks, in place.
  TrimTrailing(line);
  size_t begin = 0;
  while (begin < line.size() && IsBlankOrControl(line[begin])) ++begin;
  line.erase(0, begin);
  return line;
}

Text JoinRuleNumbers(const SyllableTable& table) {
  Text line;
  line.reserve(table.Rows().size() * 4);
  char digits[16];
  for (const SyllableRow& row : table.Rows()) {
    if (!line.empty()) line.push_back(u' ');
    const char* end = std::to_chars(std::begin(digits), std::end(digits), row.rule).ptr;
    for (const char* c = digits; c != end; ++c) line.push_back(static_cast<char16_t>(*c));
  }
  return line;
}

Text StripUnderbars(TextView text) {
  Text result(text);
  ReplaceAll(result, u"_", u"");
  return result;
}

}  // namespace quorvel
