// placeholder
#include "pipeline/syllable_table.h"
namespace quorvel {
void SyllableTable::AddSyllable(int rule, TextView thai, TextView phonetic, TextView katakana) {
  rows_.push_back({rule, Text(thai), Text(phonetic), Text(katakana)});
}
void SyllableTable::RepeatLastSyllable(int) {}
void SyllableTable::AppendToLastThai(TextView) {}
Text JoinColumn(const SyllableTable&, Column, TextView) { return {}; }
Text JoinRuleNumbers(const SyllableTable&) { return {}; }
Text StripUnderbars(TextView t) { return Text(t); }
}  // namespace quorvel
