// The plain reading the indexed word lists stand for: the exception match as
// a walk through the rows in file order, and the pre-segmentation as one
// ReplaceAll per word in file order. Slow and obviously right; the fast-paths
// test and the Thai fuzz target compare the real code against it.
#pragma once

#include <algorithm>
#include <vector>

#include "text/text.h"
#include "kernel/thai_letters.h"
#include "text/replace_all.h"
#include "pipeline/word_lists.h"
#include "scanner/exception_match.h"

namespace quorvel::plain_reading {

// The first row in file order whose word stands at p, followed by a syllable break.
inline const ExceptionRow* PlainFirstMatch(const ExceptionList& list, TextView text, long p) {
  for (const ExceptionRow& row : list.Rows()) {
    const long n = static_cast<long>(row.thai.size());
    if (static_cast<long>(text.size()) - p + 1 < n) continue;
    if (Substring(text, p, n) == row.thai && IsSyllableBreak(Substring(text, p + n, 1)))
      return &row;
  }
  return nullptr;
}

// One ReplaceAll per word in list order, leaving out what would only add
// blanks beside blanks: a word without a blank listed before, and every word
// of blanks alone after the first.
inline Text PlainPreSegment(TextView text, const ThaiWordLists& lists) {
  Text result(text);
  std::vector<Text> applied;
  bool blankWordApplied = false;
  auto wrap = [&](const Text& word) {
    if (word.empty()) return;
    if (word.find_first_not_of(u' ') == Text::npos) {
      if (blankWordApplied) return;
      blankWordApplied = true;
    } else if (word.find(u' ') == Text::npos) {
      if (std::find(applied.begin(), applied.end(), word) != applied.end()) return;
      applied.push_back(word);
    }
    ReplaceAll(result, word, Text(u" ").append(word).append(u" "));
  };
  for (const Text& word : lists.FixedCutWords()) wrap(word);
  for (const ExceptionRow& row : lists.Exceptions().Rows())
    if (row.preSplit) wrap(row.thai);
  return result;
}

}  // namespace quorvel::plain_reading
