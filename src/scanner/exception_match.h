// Words whose reading the rules would get wrong, looked up at each position.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "kernel/options.h"
#include "text/text.h"
#include "text/word_trie.h"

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
  // 1-based position p (p >= 1) and is followed there by a syllable break (not
  // by a following vowel sign, tone mark, ็ or ์). A row with an empty word
  // matches wherever the letter at p is a syllable break. nullptr when no row
  // matches. Costs the letters of the longest word that starts at p, however
  // many rows the list has.
  const ExceptionRow* FirstMatch(TextView text, long p) const;

 private:
  std::vector<ExceptionRow> rows_;
  // The words, each with the index of its first row: the words that start at
  // p are the trie nodes on the path of the text from p, and of the rows that
  // match there the first in file order has the smallest index.
  WordTrie words_;
};

struct ExceptionHit {
  long length = 0;      // 0: no match
  TextView thai;        // the row's word and phonetic text, valid while the list lives
  TextView phonetic;
  // The row's katakana as the options ask. Most rows need no rewrite and are
  // not copied: the row's own text, valid while the list lives.
  TextView Katakana() const { return rewritten ? TextView(rewrittenKana) : listedKana; }

  TextView listedKana;
  bool rewritten = false;
  Text rewrittenKana;
};

// The first row in file order whose word starts at 1-based p and is not
// followed by a following sign or mark. A row with an empty word ends the
// search with length 0 (no match).
ExceptionHit ExceptionMatch(const ExceptionList& list, TextView text, long p,
                            const ThaiOptions& opts);

// The ngFinalAsN and shortStopKana rewrites of a listed word's katakana.
Text AdjustKanaFinals(TextView katakana, const ThaiOptions& opts);
// Removes every "_", "↘", "¯" and "↗".
Text StripToneArrows(TextView katakana);

}  // namespace quorvel
