// Words whose reading the rules would get wrong, looked up at each position.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "kernel/options.h"
#include "kernel/text.h"

namespace quorvel {

struct ExceptionRow {
  Text thai;
  Text phonetic;
  Text katakana;
  bool preSplit = false;  // field 4 is "1"
};

// The rows of an exception file (lines with exactly four fields), in file order.
class ExceptionList {
 public:
  static ExceptionList FromLines(const std::vector<Text>& lines);
  const std::vector<ExceptionRow>& Rows() const { return rows_; }

  // The first row in file order whose word equals the letters of text from the
  // 1-based position p and is followed there by a syllable break (not by a
  // following vowel sign, tone mark, ็ or ์). A row with an empty word matches
  // wherever the letter at p is a syllable break. nullptr when no row matches.
  const ExceptionRow* FirstMatch(TextView text, long p) const;

 private:
  std::vector<ExceptionRow> rows_;
  // (first letter, row index), sorted: the rows of one letter in file order.
  std::vector<std::pair<char16_t, uint32_t>> byFirstLetter_;
  size_t firstEmptyWord_ = 0;  // index of the first row with an empty word, or rows_.size()
};

struct ExceptionHit {
  long length = 0;  // 0: no match
  Text thai, phonetic, katakana;
};

// The first row in file order whose word starts at 1-based p and is not
// followed by a following sign or mark. A row with an empty word ends the
// search with length 0 (no match).
ExceptionHit ExceptionMatch(const ExceptionList& list, TextView text, long p,
                            const ThaiOptions& opts);

// The N_Flg and Tsu_Flg rewrites of a listed word's katakana.
Text AdjustKanaFinals(TextView katakana, const ThaiOptions& opts);
// Removes every "_", "↘", "¯" and "↗".
Text StripToneArrows(TextView katakana);

}  // namespace quorvel
