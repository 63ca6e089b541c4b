#include "scanner/exception_match.h"

#include "kernel/thai_letters.h"
#include "text/comma_text.h"
#include "text/replace_all.h"

namespace quorvel {

ExceptionList ExceptionList::FromLines(const std::vector<Text>& lines) {
  ExceptionList list;
  for (const Text& line : lines) {
    std::vector<Text> fields = SplitCommaText(line);
    if (fields.size() != 4) continue;
    const bool preSplit = fields[3] == u"1";
    list.rows_.push_back(
        {std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), preSplit});
  }
  std::vector<std::pair<TextView, uint32_t>> words;
  words.reserve(list.rows_.size());
  for (uint32_t i = 0; i < list.rows_.size(); ++i) words.emplace_back(list.rows_[i].thai, i);
  list.words_ = WordTrie(std::move(words));
  return list;
}

const ExceptionRow* ExceptionList::FirstMatch(TextView text, long p) const {
  if (p < 1 || p > static_cast<long>(text.size()) + 1) return nullptr;
  // The word that ends at a node is followed by the letter at i, a syllable
  // break unless it is a following sign or mark (the end of the text is one).
  uint32_t first = WordTrie::kNone;
  uint32_t node = WordTrie::kRoot;
  for (size_t i = static_cast<size_t>(p - 1);; ++i) {
    const uint32_t row = words_.Value(node);
    if (row < first && (i == text.size() || !IsFollowingSignOrMark(text[i]))) first = row;
    if (i == text.size()) break;
    node = words_.Child(node, text[i]);
    // Below it no word, or none that comes before the row found.
    if (node == WordTrie::kNone || words_.LeastBelow(node) >= first) break;
  }
  return first == WordTrie::kNone ? nullptr : &rows_[first];
}

namespace {

// Whether AdjustKanaFinals or StripToneArrows would change katakana.
bool NeedsRewrite(TextView katakana, const ThaiOptions& opts) {
  const auto has = [katakana](TextView part) { return katakana.find(part) != TextView::npos; };
  if (opts.ngFinalAsN && has(u"ング")) return true;
  if (opts.shortStopKana && (has(u"ーック") || has(u"ーップ"))) return true;
  return !opts.toneArrows && katakana.find_first_of(u"_↘¯↗") != TextView::npos;
}

}  // namespace

ExceptionHit ExceptionMatch(const ExceptionList& list, TextView text, long p,
                            const ThaiOptions& opts) {
  ExceptionHit hit;
  const ExceptionRow* row = list.FirstMatch(text, p);
  if (row == nullptr || row->thai.empty()) return hit;
  hit.length = static_cast<long>(row->thai.size());
  hit.thai = row->thai;
  hit.phonetic = row->phonetic;
  hit.listedKana = row->katakana;
  if (NeedsRewrite(row->katakana, opts)) {
    hit.rewritten = true;
    hit.rewrittenKana = AdjustKanaFinals(row->katakana, opts);
    if (!opts.toneArrows) hit.rewrittenKana = StripToneArrows(hit.rewrittenKana);
  }
  return hit;
}

Text AdjustKanaFinals(TextView katakana, const ThaiOptions& opts) {
  Text kana(katakana);
  if (opts.ngFinalAsN) {
    // The whole word ングン keeps its final ン and loses the ン of its initial.
    if (kana == u"ングン")
      ReplaceAll(kana, u"ング", u"グ");
    else
      ReplaceAll(kana, u"ング", u"ン");
  }
  if (opts.shortStopKana) {
    ReplaceAll(kana, u"ーック", u"ーク");
    ReplaceAll(kana, u"ーップ", u"ープ");
  }
  return kana;
}

Text StripToneArrows(TextView katakana) {
  Text kana(katakana);
  for (const TextView arrow : {TextView(u"_"), TextView(u"↘"), TextView(u"¯"), TextView(u"↗")})
    ReplaceAll(kana, arrow, u"");
  return kana;
}

}  // namespace quorvel
