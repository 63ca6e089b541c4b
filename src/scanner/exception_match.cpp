#include "scanner/exception_match.h"

#include <algorithm>

#include "kernel/thai_letters.h"
#include "pipeline/comma_text.h"
#include "pipeline/replace_all.h"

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
  list.firstEmptyWord_ = list.rows_.size();
  for (uint32_t i = 0; i < list.rows_.size(); ++i) {
    const Text& word = list.rows_[i].thai;
    if (!word.empty())
      list.byFirstLetter_.emplace_back(word.front(), i);
    else if (list.firstEmptyWord_ == list.rows_.size())
      list.firstEmptyWord_ = i;
  }
  // Pairs compare by letter, then by row index: each letter's rows keep file order.
  std::sort(list.byFirstLetter_.begin(), list.byFirstLetter_.end());
  return list;
}

const ExceptionRow* ExceptionList::FirstMatch(TextView text, long p) const {
  const long left = static_cast<long>(text.size()) - p + 1;
  // A row whose word starts with another letter fails at its first letter,
  // so only the rows of this letter can match, and before them in file order
  // the first row with an empty word when it matches here (an empty word
  // matches wherever the letter at p is a syllable break).
  const bool emptyWordMatches =
      firstEmptyWord_ < rows_.size() && IsSyllableBreak(Substring(text, p, 1));
  const size_t end = emptyWordMatches ? firstEmptyWord_ : rows_.size();
  const char16_t first = LetterAt(text, p);
  auto it = std::lower_bound(byFirstLetter_.begin(), byFirstLetter_.end(),
                             std::pair<char16_t, uint32_t>(first, 0));
  for (; it != byFirstLetter_.end() && it->first == first; ++it) {
    if (it->second >= end) break;
    const ExceptionRow& row = rows_[it->second];
    const long n = static_cast<long>(row.thai.size());
    if (left < n) continue;
    if (Substring(text, p, n) == row.thai && IsSyllableBreak(Substring(text, p + n, 1)))
      return &row;
  }
  return emptyWordMatches ? &rows_[firstEmptyWord_] : nullptr;
}

ExceptionHit ExceptionMatch(const ExceptionList& list, TextView text, long p,
                            const ThaiOptions& opts) {
  ExceptionHit hit;
  const ExceptionRow* row = list.FirstMatch(text, p);
  if (row == nullptr || row->thai.empty()) return hit;
  hit.length = static_cast<long>(row->thai.size());
  hit.thai = row->thai;
  hit.phonetic = row->phonetic;
  hit.katakana = AdjustKanaFinals(row->katakana, opts);
  if (opts.No_Arrow_Flg) hit.katakana = StripToneArrows(hit.katakana);
  return hit;
}

Text AdjustKanaFinals(TextView katakana, const ThaiOptions& opts) {
  Text kana(katakana);
  if (opts.N_Flg) {
    // The whole word ングン keeps its final ン and loses the ン of its initial.
    if (kana == u"ングン")
      ReplaceAll(kana, u"ング", u"グ");
    else
      ReplaceAll(kana, u"ング", u"ン");
  }
  if (opts.Tsu_Flg) {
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
