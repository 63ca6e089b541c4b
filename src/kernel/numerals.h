// Reading of Thai digits (rule 800).
#pragma once

#include "kernel/options.h"
#include "text/text.h"

namespace quorvel {

struct DigitReading {
  Text thai, phonetic, katakana;
};

// Consecutive Thai digits from 1-based position p, counted up to 7.
int DigitRunLength(TextView text, long p);

DigitReading ThaiDigitReading(bool multiPlace, bool tensPlace, bool tailPlace, bool alone,
                              char16_t digit);

// Rule 800 at position p (a Thai digit): length is the run length (1..7);
// hasRow is false for runs of 5 to 7 digits, which make no row.
struct NumberReading {
  int length = 0;
  bool hasRow = false;
  DigitReading cells;
};
NumberReading ReadThaiNumber(TextView text, long p, const ThaiOptions& opts);

}  // namespace quorvel
