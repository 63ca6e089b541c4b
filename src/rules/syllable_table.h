// The result of one Thai conversion: one row per recognised syllable or
// passed-through character.
#pragma once

#include <vector>

#include "text/text.h"

namespace quorvel {

struct SyllableRow {
  int rule = 0;
  Text thai, phonetic, katakana;
};

// Takes the rows of a table that does not keep them, each once it is final.
class RowSink {
 public:
  virtual ~RowSink() = default;
  virtual void Take(const SyllableRow& row) = 0;
};

class SyllableTable {
 public:
  // Keeps every row.
  SyllableTable() = default;
  // Keeps only the last row, the one that RepeatLastSyllable and
  // AppendToLastThai act on, and hands each row to sink once the next one
  // comes; Finish hands the last. A conversion of a long text so holds its
  // output lines and not a row per syllable.
  explicit SyllableTable(RowSink& sink) : sink_(&sink) {}

  void Reserve(size_t rows) {
    if (sink_ == nullptr) rows_.reserve(rows);
  }
  void AddSyllable(int rule, TextView thai, TextView phonetic, TextView katakana);
  // Copies the last row under a new rule number; nothing on an empty table.
  void RepeatLastSyllable(int rule);
  // Extends the last Thai cell; nothing on an empty table.
  void AppendToLastThai(TextView text);
  // A table with a sink: hands over the last row. Nothing for one without.
  void Finish();

  // Every row; a table with a sink holds the last one at most.
  const std::vector<SyllableRow>& Rows() const { return rows_; }
  bool Empty() const { return rows_.empty(); }

 private:
  RowSink* sink_ = nullptr;
  std::vector<SyllableRow> rows_;
};

}  // namespace quorvel
