// The pre-segmenter: puts blanks around every occurrence of the cut-out
// words and the flagged exception words, as the scanner expects them.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "scanner/exception_match.h"
#include "text/text.h"
#include "text/word_trie.h"

namespace quorvel {

// Wrapping a word in blanks inserts nothing but blanks. So a word without a
// blank occurs in the text, after any number of wrappings, only where it
// occurred before them with no blank inserted inside it since. One pass of an
// Aho-Corasick automaton finds every occurrence of every such word, and then
// each word in turn takes its occurrences exactly as ReplaceAll would: left to
// right, not overlapping the one taken before, and only those with no blank
// inserted inside. Words that never occur cost nothing. A word with a blank
// can be made by earlier wrappings, so it is applied by ReplaceAll itself.
// A very long list is cut into runs whose automata stay within kMaxCells
// table entries each; every run is one more pass over the text. Past
// kMaxTotalCells for all runs, the remaining words go by ReplaceAll too.
class PreSegmenter {
 public:
  // Made from the cut-out words, then the exception words flagged "1", each
  // list in file order.
  PreSegmenter(const std::vector<Text>& fixedCutWords, const ExceptionList& exceptions);

  // Wraps every occurrence of each word in blanks, word by word in order:
  // the result of ReplaceAll(text, w, " " + w + " ") for each word w in
  // turn, leaving out a word without a blank that came before and every word
  // of blanks alone but the first (they would only add blanks beside
  // blanks). Costs one pass over the text for the words that occur in it,
  // however long the lists are.
  Text Apply(TextView text) const;

 private:
  // Consecutive words without a blank. A word is named by the index of its
  // first entry in the run.
  struct Run {
    WordAutomaton automaton;        // each word valued by its name
    std::vector<uint32_t> entries;  // the name of each entry's word, in the order applied
    std::vector<Text> words;        // by name
    size_t longest = 0;             // letters of the longest word
    // Each entry is its own word's name (no word listed twice): the words
    // are applied by increasing name.
    bool entriesByName = false;
  };
  // Where a word occurs in the text; ordered by word, then by start.
  struct Occurrence {
    uint32_t name;
    uint32_t start;
    auto operator<=>(const Occurrence&) const = default;
  };
  static uint32_t NameOf(const Occurrence& o) { return o.name; }
  static uint32_t NameOf(uint32_t name) { return name; }
  static Run MakeRun(const std::vector<TextView>& words);
  // The text after the run's words, in out; false (out untouched) when none
  // of them occurs.
  static bool ApplyRun(const Run& run, TextView text, Text& out);
  // The blanks each taken occurrence inserts, counted per letter in Count,
  // then the text with them in out.
  template <typename Count>
  static void PlaceBlanks(const Run& run, const std::vector<Occurrence>& found, TextView text,
                          Text& out);

  std::vector<std::variant<Run, Text>> steps_;  // a run, or one word for ReplaceAll
};

}  // namespace quorvel
