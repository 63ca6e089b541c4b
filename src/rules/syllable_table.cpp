#include "rules/syllable_table.h"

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

}  // namespace quorvel
