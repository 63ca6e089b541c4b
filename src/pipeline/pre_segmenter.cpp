#include "pipeline/pre_segmenter.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "text/replace_all.h"

namespace quorvel {

namespace {

void WrapInBlanks(Text& text, TextView word) {
  if (word.empty()) return;
  Text wrapped;
  wrapped.reserve(word.size() + 2);
  wrapped.append(u" ").append(word).append(u" ");
  ReplaceAll(text, word, wrapped);
}

}  // namespace

constexpr size_t kMaxCells = size_t{1} << 22;       // 16 MB of table
constexpr size_t kMaxTotalCells = size_t{1} << 25;  // 128 MB for all runs

PreSegmenter::PreSegmenter(const std::vector<Text>& fixedCutWords,
                           const ExceptionList& exceptions) {
  // Two kinds of word can only put blanks beside blanks already there, which
  // the scanner reads as one break: a word without a blank listed again (its
  // first wrapping set every occurrence apart, and wrappings make no new
  // occurrence of it), and a word of blanks alone after the first such word.
  // Both are left out: applied, they let a hand-edited list grow the text
  // without bound (every line of one blank triples each blank of the text).
  std::vector<TextView> words;
  std::unordered_set<TextView> blankFree;
  bool blankWordSeen = false;
  auto add = [&](TextView word) {
    if (word.empty()) return;
    if (word.find_first_not_of(u' ') == TextView::npos) {
      if (std::exchange(blankWordSeen, true)) return;
    } else if (word.find(u' ') == TextView::npos && !blankFree.insert(word).second) {
      return;
    }
    words.push_back(word);
  };
  for (const Text& word : fixedCutWords) add(word);
  for (const ExceptionRow& row : exceptions.Rows())
    if (row.preSplit) add(row.thai);

  // The tables of all runs together stay within kMaxTotalCells, so that no
  // list (binary junk, a 50 MB file) can take more memory than that. A word
  // that no table can take any more is applied by ReplaceAll itself, which
  // gives the same text at the cost of a search of the text per word.
  std::vector<TextView> run;
  size_t letters = 0;
  std::vector<bool> seen(0x10000);
  size_t distinct = 0;
  size_t budget = kMaxTotalCells;
  // Table entries of a run with the letters so far and more, index and
  // per-node lists included.
  auto cost = [&](size_t moreLetters, size_t moreDistinct) {
    const size_t n = letters + moreLetters;
    return WordAutomaton::Cells(n, distinct + moreDistinct) + 4 * (n + 1) + 0x10000 / 2;
  };
  auto newLetters = [&](TextView word) {
    size_t added = 0;
    for (const char16_t c : word) added += seen[c] ? 0 : 1;
    return added;
  };
  auto fits = [&](TextView word) {
    const size_t cells = cost(word.size(), newLetters(word));
    return cells <= kMaxCells && cells <= budget;
  };
  auto endRun = [&] {
    if (!run.empty()) {
      budget -= std::min(budget, cost(0, 0));
      steps_.emplace_back(MakeRun(run));
    }
    run.clear();
    letters = distinct = 0;
    seen.assign(seen.size(), false);
  };
  for (const TextView word : words) {
    if (word.find(u' ') == TextView::npos) {
      if (!run.empty() && !fits(word)) endRun();
      if (fits(word)) {
        for (const char16_t c : word) {
          distinct += seen[c] ? 0 : 1;
          seen[c] = true;
        }
        letters += word.size();
        run.push_back(word);
        continue;
      }
    }
    endRun();
    steps_.emplace_back(Text(word));
  }
  endRun();
}

PreSegmenter::Run PreSegmenter::MakeRun(const std::vector<TextView>& words) {
  std::vector<std::pair<TextView, uint32_t>> valued;
  valued.reserve(words.size());
  for (uint32_t i = 0; i < words.size(); ++i) valued.emplace_back(words[i], i);
  const WordTrie trie(std::move(valued));
  Run run{WordAutomaton(trie), {}, {}};
  run.entries.reserve(words.size());
  run.words.resize(words.size());
  for (const TextView word : words) {
    uint32_t node = WordTrie::kRoot;
    for (const char16_t letter : word) node = trie.Child(node, letter);
    const uint32_t name = trie.Value(node);
    run.entries.push_back(name);
    if (run.words[name].empty()) run.words[name] = word;
    run.longest = std::max(run.longest, word.size());
  }
  run.entriesByName = true;
  for (uint32_t i = 0; i < run.entries.size(); ++i)
    run.entriesByName = run.entriesByName && run.entries[i] == i;
  return run;
}

bool PreSegmenter::ApplyRun(const Run& run, TextView text, Text& out) {
  if (text.size() >= UINT32_MAX / 2) {  // beyond the positions kept below: word by word
    out.assign(text);
    for (const uint32_t name : run.entries) WrapInBlanks(out, run.words[name]);
    return true;
  }
  // Every occurrence, then by word and by start. The cost is the text and
  // the occurrences in it, not the words of the run: a short line where no
  // word occurs costs one pass of the automaton and nothing more (counting
  // per word first would cost every word of the run on every line).
  std::vector<Occurrence> found;
  run.automaton.FindAll(text, [&found](size_t end, uint32_t name, uint32_t length) {
    found.push_back({name, static_cast<uint32_t>(end - length)});
  });
  if (found.empty()) return false;
  std::sort(found.begin(), found.end());

  // A letter takes at most one blank for each length of word that starts
  // there and one for each that ends there: a word taken at a place puts a
  // blank at its end, inside any longer word from the same place, and the
  // words are all different. With words below 128 letters a byte a letter
  // counts them, a quarter of the memory of a long text.
  if (run.longest < 128)
    PlaceBlanks<uint8_t>(run, found, text, out);
  else
    PlaceBlanks<uint32_t>(run, found, text, out);
  return true;
}

template <typename Count>
void PreSegmenter::PlaceBlanks(const Run& run, const std::vector<Occurrence>& found,
                               TextView text, Text& out) {
  // blanks[i]: the blanks inserted before letter i (blanks[size]: at the end).
  std::vector<Count> blanks(text.size() + 1, 0);
  size_t inserted = 0;
  // Takes the occurrences of one word, as ReplaceAll would.
  const auto take = [&](uint32_t name, auto from, auto to) {
    const auto length = static_cast<uint32_t>(run.words[name].size());
    uint32_t next = 0;  // where ReplaceAll goes on searching
    for (auto it = from; it != to; ++it) {
      const uint32_t start = it->start;
      if (start < next) continue;
      bool whole = true;  // no blank inserted inside it: it still occurs
      for (uint32_t i = start + 1; i < start + length && whole; ++i) whole = blanks[i] == 0;
      if (!whole) continue;
      ++blanks[start];
      ++blanks[start + length];
      inserted += 2;
      next = start + length;
    }
  };
  if (run.entriesByName) {
    // The words are applied in the order of their names: by word in order.
    for (auto from = found.begin(); from != found.end();) {
      const uint32_t name = from->name;
      const auto to = std::find_if(from, found.end(),
                                   [name](const Occurrence& o) { return o.name != name; });
      take(name, from, to);
      from = to;
    }
  } else {
    for (const uint32_t name : run.entries) {
      const auto range = std::equal_range(
          found.begin(), found.end(), name,
          [](const auto& a, const auto& b) { return NameOf(a) < NameOf(b); });
      take(name, range.first, range.second);
    }
  }

  out.clear();
  out.reserve(text.size() + inserted);
  size_t from = 0;  // letters from..i-1 have no blank before any of them but the first
  for (size_t i = 0; i <= text.size(); ++i) {
    if (blanks[i] == 0) continue;
    out.append(text.substr(from, i - from)).append(blanks[i], u' ');
    from = i;
  }
  out.append(text.substr(from));
}

Text PreSegmenter::Apply(TextView text) const {
  Text result;
  bool changed = false;  // result holds the text; until a step changes it, text stands
  for (const auto& step : steps_) {
    const TextView current = changed ? TextView(result) : text;
    if (const Run* run = std::get_if<Run>(&step)) {
      Text next;
      if (!ApplyRun(*run, current, next)) continue;
      result = std::move(next);
    } else {
      if (!changed) result.assign(text);
      WrapInBlanks(result, std::get<Text>(step));
    }
    changed = true;
  }
  return changed ? result : Text(text);
}

}  // namespace quorvel
