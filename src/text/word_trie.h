// The word lists as a trie, so that finding the listed words at a place in the
// text costs the letters of the longest word, not the rows of the list: the
// exception match walks it from one position, the pre-segmentation runs it as
// an Aho-Corasick automaton over the whole text.
//
// Written here rather than taken from a library: Debian has no C++ trie or
// Aho-Corasick package that works on UTF-16 code units and keeps a value per
// word, and each of these needs one.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "text/text.h"

namespace quorvel {

class WordTrie {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;
  static constexpr uint32_t kRoot = 0;

  WordTrie() { rootTable_.fill(kNone); }
  // Each word with a value; a word given more than once keeps its smallest
  // value. The empty word ends at the root.
  explicit WordTrie(std::vector<std::pair<TextView, uint32_t>> words);

  // The node reached from node by letter, or kNone.
  uint32_t Child(uint32_t node, char16_t letter) const {
    if (node == kRoot && letter >= kRootTableFirst && letter < kRootTableEnd)
      return rootTable_[letter - kRootTableFirst];
    return SearchChild(node, letter);
  }
  // The value of the word that ends at node, or kNone.
  uint32_t Value(uint32_t node) const { return nodes_[node].value; }
  // The smallest value of the words that end at node or below it, or kNone.
  uint32_t LeastBelow(uint32_t node) const { return nodes_[node].leastBelow; }
  // The length of the words that end at node.
  uint32_t Depth(uint32_t node) const { return depths_[node]; }
  // A node's children are the nodes FirstChild .. FirstChild + ChildCount - 1,
  // by increasing letter, numbered after it. The children of a node are made
  // right after it, depth first, so that the nodes a walk down one path
  // reads lie close together.
  uint32_t FirstChild(uint32_t node) const { return nodes_[node].firstChild; }
  uint32_t ChildCount(uint32_t node) const {
    const Node& n = nodes_[node];
    return n.firstChild == 0 ? 0 : n.lastChild + 1u;
  }
  // The letter on the edge into node.
  char16_t Letter(uint32_t node) const { return nodes_[node].letter; }
  uint32_t NodeCount() const { return static_cast<uint32_t>(nodes_.size()); }

 private:
  uint32_t SearchChild(uint32_t node, char16_t letter) const {
    // A node's children lie side by side, so the search reads the records it
    // goes on with.
    const Node* first = nodes_.data() + nodes_[node].firstChild;
    const Node* last = first + ChildCount(node);
    if (last - first > 8) {  // most nodes have a few children; the upper ones many
      first = std::lower_bound(first, last, letter,
                               [](const Node& n, char16_t c) { return n.letter < c; });
    } else {
      while (first != last && first->letter < letter) ++first;
    }
    return (first != last && first->letter == letter)
               ? static_cast<uint32_t>(first - nodes_.data())
               : kNone;
  }

  struct Node {  // 16 bytes: four to a cache line
    char16_t letter = 0;     // on the edge into the node
    uint16_t lastChild = 0;  // the children's count less one
    uint32_t firstChild = 0;  // 0 (the root, no one's child): no children
    uint32_t value = kNone;
    uint32_t leastBelow = kNone;
  };
  std::vector<Node> nodes_ = std::vector<Node>(1);  // the root
  std::vector<uint32_t> depths_ = std::vector<uint32_t>(1, 0);
  // Every word starts at the root: its children by letter for the Thai block.
  static constexpr char16_t kRootTableFirst = 0x0E00;
  static constexpr char16_t kRootTableEnd = 0x0E80;
  std::array<uint32_t, kRootTableEnd - kRootTableFirst> rootTable_;
};

// Finds every occurrence of every word of a trie in a text in one pass, one
// table step per letter: the trie with its suffix links compiled into a full
// transition table over the letters the words use. The table has a row of
// that many entries per node; Cells() tells the size before it is built.
class WordAutomaton {
 public:
  explicit WordAutomaton(const WordTrie& trie);

  // Entries of the transition table for words of total length letters over
  // an alphabet of distinctLetters letters, at most. Below 2^31 nodes.
  static size_t Cells(size_t letters, size_t distinctLetters) {
    return (letters + 1) * (distinctLetters + 1);
  }

  // Calls found(end, value, length) for each occurrence of a non-empty word,
  // where end is the 0-based index just past it; the occurrences come by
  // increasing end, and those with one end longest first.
  template <typename Found>
  void FindAll(TextView text, Found&& found) const {
    if (!next16_.empty())
      Walk(next16_, text, found);
    else
      Walk(next_, text, found);
  }

 private:
  // The state after a letter, by state and column, with the top bit set when
  // some word ends there: 16 bits a state when there are fewer than 2^15
  // nodes (half the table to keep in the cache), else 32.
  template <typename State, typename Found>
  void Walk(const std::vector<State>& next, TextView text, Found& found) const {
    constexpr State kEnds = State{1} << (8 * sizeof(State) - 1);
    uint32_t state = WordTrie::kRoot;
    for (size_t i = 0; i < text.size(); ++i) {
      const State entry = next[state * width_ + column_[text[i]]];
      state = entry & static_cast<State>(~kEnds);
      if ((entry & kEnds) == 0) continue;
      for (uint32_t node = report_[state]; node != WordTrie::kNone; node = output_[node])
        found(i + 1, value_[node], depth_[node]);
    }
  }

  std::vector<uint16_t> column_;  // by letter: its column, 0 for a letter no word has
  uint32_t width_ = 1;            // columns per row
  std::vector<uint32_t> next_;
  std::vector<uint16_t> next16_;
  std::vector<uint32_t> report_;  // the first word that ends at a state: itself or output_
  std::vector<uint32_t> output_;  // the longest proper non-empty suffix that is a word, or kNone
  std::vector<uint32_t> value_, depth_;  // of the word that ends at a node
};

}  // namespace quorvel
