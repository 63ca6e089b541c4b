// The result of one Thai conversion: one row per recognised syllable or
// passed-through character.
#pragma once

#include <vector>

#include "kernel/text.h"

namespace quorvel {

struct SyllableRow {
  int rule = 0;
  Text thai, phonetic, katakana;
};

class SyllableTable {
 public:
  void Reserve(size_t rows) { rows_.reserve(rows); }
  void AddSyllable(int rule, TextView thai, TextView phonetic, TextView katakana);
  // Copies the last row under a new rule number; nothing on an empty table.
  void RepeatLastSyllable(int rule);
  // Extends the last Thai cell; nothing on an empty table.
  void AppendToLastThai(TextView text);

  const std::vector<SyllableRow>& Rows() const { return rows_; }
  bool Empty() const { return rows_.empty(); }

 private:
  std::vector<SyllableRow> rows_;
};

enum class Column { Thai, Phonetic, Katakana };

// Joins one column: runs of single printable ASCII characters stay together,
// syllables are separated by one blank, and a lone consonant (rule 200..250)
// is tied to the next syllable with loneSeparator.
Text JoinColumn(const SyllableTable& table, Column column, TextView loneSeparator);
Text JoinRuleNumbers(const SyllableTable& table);
Text StripUnderbars(TextView text);

}  // namespace quorvel
