// What one pass of the scanner hands to the rule groups.
#pragma once

#include "kernel/options.h"
#include "text/text.h"
#include "rules/syllable_table.h"

namespace quorvel {

// Positions here are 1-based, as the rule tables count letters (text/text.h).
struct ScanContext {
  TextView text;             // " " + the pre-segmented line + "  "
  long length = 0;           // letters of text
  long pos = 1;              // where the next syllable starts
  bool clusterFlag = false;  // IsTrueCluster at the next consonant; off on a second pass
  const ThaiOptions& opts;
  ClassCarry& carry;
  SyllableTable& table;

  char16_t At(long k) const { return LetterAt(text, k); }
  long Remaining() const { return length - pos + 1; }

  // Adds the syllable of the len letters at pos, and moves past them.
  void Emit(int rule, long len, TextView phonetic, TextView katakana) {
    table.AddSyllable(rule, Substring(text, pos, len), phonetic, katakana);
    pos += len;
  }
};

}  // namespace quorvel
