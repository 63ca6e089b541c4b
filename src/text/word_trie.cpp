#include "text/word_trie.h"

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
  std::vector<Range> pending{{0, words.size(), kRoot}};  // taken from the back: depth first
  std::vector<Range> children;
  while (!pending.empty()) {
    auto [lo, hi, node] = pending.back();
    pending.pop_back();
    const uint32_t depth = depths_[node];
    if (lo < hi && words[lo].first.size() == depth) {
      nodes_[node].value = words[lo].second;
      while (lo < hi && words[lo].first.size() == depth) ++lo;
    }
    if (lo == hi) continue;
    const auto first = static_cast<uint32_t>(nodes_.size());
    children.clear();
    while (lo < hi) {
      const char16_t letter = words[lo].first[depth];
      size_t end = lo + 1;
      while (end < hi && words[end].first[depth] == letter) ++end;
      children.push_back({lo, end, static_cast<uint32_t>(nodes_.size())});
      nodes_.push_back({letter, 0, 0, kNone, kNone});
      depths_.push_back(depth + 1);
      lo = end;
    }
    nodes_[node].firstChild = first;
    nodes_[node].lastChild = static_cast<uint16_t>(children.size() - 1);  // at most 65536
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  // Children are numbered after their parent: from the last node back, each
  // child's least value is known before its parent's.
  for (uint32_t node = NodeCount(); node-- > 0;) {
    uint32_t least = nodes_[node].value;
    for (uint32_t child = FirstChild(node); child < FirstChild(node) + ChildCount(node); ++child)
      least = std::min(least, nodes_[child].leastBelow);
    nodes_[node].leastBelow = least;
  }
  for (uint32_t child = FirstChild(kRoot); child < FirstChild(kRoot) + ChildCount(kRoot);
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
  std::vector<uint32_t> order{WordTrie::kRoot};
  order.reserve(nodes);
  for (size_t q = 0; q < order.size(); ++q) {
    const uint32_t node = order[q];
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
    // The children come later in the order, so their report_ is set later;
    // the flag is added once every row is made.
    const uint32_t first = trie.FirstChild(node);
    for (uint32_t child = first; child < first + trie.ChildCount(node); ++child) {
      const uint16_t column = column_[trie.Letter(child)];
      fail[child] = node == WordTrie::kRoot ? WordTrie::kRoot : row[column];
      row[column] = child;
      order.push_back(child);
    }
  }
  if (nodes < 0x8000) {
    next16_.reserve(next_.size());
    for (const uint32_t state : next_)
      next16_.push_back(static_cast<uint16_t>(state | (report_[state] != WordTrie::kNone ? 0x8000 : 0)));
    next_ = {};
  } else {
    for (uint32_t& state : next_)
      if (report_[state] != WordTrie::kNone) state |= 0x80000000;
  }
}

}  // namespace quorvel
