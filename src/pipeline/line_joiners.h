// The output lines of a conversion, joined from the rows of its syllable
// table as they come.
#pragma once

#include "rules/syllable_table.h"
#include "text/text.h"

namespace quorvel {

enum class Column { Thai, Phonetic, Katakana };

// Joins one column, row by row: runs of single printable ASCII characters
// stay together, syllables are separated by one blank, and a lone consonant
// (rule 200..250) is tied to the next syllable with loneSeparator.
class ColumnJoiner {
 public:
  ColumnJoiner(Column column, TextView loneSeparator)
      : column_(column), loneSeparator_(loneSeparator) {}
  void Reserve(size_t letters) { line_.reserve(letters); }
  void Take(const SyllableRow& row);
  // The line, without leading and trailing blanks and controls.
  Text Finish();

 private:
  Column column_;
  Text loneSeparator_;
  Text line_;
  bool prevSingleAscii_ = false;
};

// The rule cells in row order, one blank between them.
class RuleJoiner {
 public:
  void Reserve(size_t letters) { line_.reserve(letters); }
  void Take(const SyllableRow& row);
  Text Finish() { return std::move(line_); }

 private:
  Text line_;
};

Text JoinColumn(const SyllableTable& table, Column column, TextView loneSeparator);
Text JoinRuleNumbers(const SyllableTable& table);
Text StripUnderbars(Text text);

}  // namespace quorvel
