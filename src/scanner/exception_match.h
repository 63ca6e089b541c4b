// Words whose reading the rules would get wrong, looked up at each position.
#pragma once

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

 private:
  std::vector<ExceptionRow> rows_;
};

struct ExceptionHit {
  long length = 0;  // 0: no match
  Text thai, phonetic, katakana;
};

// The first row in file order whose word starts at 1-based p and is not
// followed by a following sign or mark.
ExceptionHit ExceptionMatch(const ExceptionList& list, TextView text, long p,
                            const ThaiOptions& opts);

Text AdjustKanaFinals(TextView katakana, const ThaiOptions& opts);
Text StripToneArrows(TextView katakana);

}  // namespace quorvel
