// What one pass of the scanner hands to the rule groups.
#pragma once

#include "kernel/options.h"
#include "text/text.h"
#include "rules/syllable_table.h"

namespace quorvel {

struct ScanContext {
  TextView T;               // " " + text + "  "
  long L = 0;               // length of T
  long p = 1;               // current 1-based position
  bool clusterFlag = false; // IsTrueCluster at the next consonant; off on a second pass
  const ThaiOptions& opts;
  ClassCarry& carry;
  SyllableTable& table;

  char16_t At(long k) const { return LetterAt(T, k); }
  long Rem() const { return L - p + 1; }

  // AddSyllable(rule, Substring(T, p, len), phonetic, katakana); p += len.
  void Emit(int rule, long len, TextView phonetic, TextView katakana) {
    table.AddSyllable(rule, Substring(T, p, len), phonetic, katakana);
    p += len;
  }
};

}  // namespace quorvel
