#include "scanner/word_trie.h"

#include <algorithm>

namespace quorvel {

WordTrie::WordTrie(std::vector<std::pair<TextView, uint32_t>> words) : WordTrie() {
  // Sorted, the words below a node form one range, the word that ends at the
  // node first in it and, of a word given twice, the smaller value first.
  std::sort(words.begin(), words.end());
  struct Range {
    size_t lo, hi;
    uint32_t node;
  };
  // Nodes are made breadth first, so each node's children are consecutive.
  std::vector<Range> queue{{0, words.size(), kRoot}};
  for (size_t q = 0; q < queue.size(); ++q) {
    auto [lo, hi, node] = queue[q];
    const uint32_t depth = depths_[node];
    if (lo < hi && words[lo].first.size() == depth) {
      nodes_[node].value = words[lo].second;
      while (lo < hi && words[lo].first.size() == depth) ++lo;
    }
    nodes_[node].firstChild = static_cast<uint32_t>(nodes_.size());
    while (lo < hi) {
      const char16_t letter = words[lo].first[depth];
      size_t end = lo + 1;
      while (end < hi && words[end].first[depth] == letter) ++end;
      queue.push_back({lo, end, static_cast<uint32_t>(nodes_.size())});
      nodes_.push_back({letter, 0, 0, kNone, kNone});
      depths_.push_back(depth + 1);
      lo = end;
    }
    nodes_[node].childCount = static_cast<uint32_t>(nodes_.size()) - nodes_[node].firstChild;
  }
  // Children are numbered after their parent: from the last node back, each
  // child's least value is known before its parent's.
  for (uint32_t node = NodeCount(); node-- > 0;) {
    Node& n = nodes_[node];
    n.leastBelow = n.value;
    for (uint32_t child = n.firstChild; child < n.firstChild + n.childCount; ++child)
      n.leastBelow = std::min(n.leastBelow, nodes_[child].leastBelow);
  }
  for (uint32_t child = nodes_[kRoot].firstChild; child < FirstChild(kRoot) + ChildCount(kRoot);
       ++child)
    if (Letter(child) >= kRootTableFirst && Letter(child) < kRootTableEnd)
      rootTable_[Letter(child) - kRootTableFirst] = child;
}

WordAutomaton::WordAutomaton(const WordTrie& trie) : column_(0x10000, 0) {
  const uint32_t nodes = trie.NodeCount();
  for (uint32_t node = 1; node < nodes; ++node) {
    uint16_t& column = column_[trie.Letter(node)];
    if (column == 0) column = static_cast<uint16_t>(width_++);
  }
  next_.assign(static_cast<size_t>(nodes) * width_, WordTrie::kRoot);
  report_.assign(nodes, WordTrie::kNone);
  output_.assign(nodes, WordTrie::kNone);
  value_.resize(nodes);
  depth_.resize(nodes);
  std::vector<uint32_t> fail(nodes, WordTrie::kRoot);  // the longest proper suffix in the trie
  // Breadth first, a node's suffix and the rows of all shorter nodes are ready
  // before it is reached: its row is its children, and for the other letters
  // the row of its suffix.
  for (uint32_t node = 0; node < nodes; ++node) {
    value_[node] = trie.Value(node);
    depth_[node] = trie.Depth(node);
    uint32_t* row = &next_[static_cast<size_t>(node) * width_];
    if (node != WordTrie::kRoot)
      std::copy_n(&next_[static_cast<size_t>(fail[node]) * width_], width_, row);
    if (node != WordTrie::kRoot) {
      const uint32_t suffix = fail[node];
      output_[node] = suffix != WordTrie::kRoot && trie.Value(suffix) != WordTrie::kNone
                          ? suffix
                          : output_[suffix];
      report_[node] = trie.Value(node) != WordTrie::kNone ? node : output_[node];
    }
    // The children are numbered after node, so their report_ is set later;
    // the flag is added once every row is made.
    const uint32_t first = trie.FirstChild(node);
    for (uint32_t child = first; child < first + trie.ChildCount(node); ++child) {
      const uint16_t column = column_[trie.Letter(child)];
      fail[child] = node == WordTrie::kRoot ? WordTrie::kRoot : row[column];
      row[column] = child;
    }
  }
  for (uint32_t& state : next_)
    if (report_[state] != WordTrie::kNone) state |= kEndsWord;
}

}  // namespace quorvel
