/*
 * Turns a Thai syllable, given as a nucleus key (onset code followed by vowel code) and a final
 * code, into katakana. A table holding every onset with every vowel code is built once from each
 * onset's base row by fixed vowel rules. It is then sorted, and the departure rows overwrite their
 * entries. Lookups binary-search that table. KanaForSyllable joins the nucleus kana with the
 * final's kana, puts ン before an ŋ onset when ngFinalAsN is off, and shortens ーック/ーップ under
 * shortStopKana.
 */
#include "kernel/katakana.h"

#include <algorithm>
#include <array>
#include <vector>

#include "text/replace_all.h"

namespace quorvel {
namespace {

// Base row of an onset: its kana with the vowels a, i, u, e, o. Onsets are the
// strings InitialPhonetic and ClusterPhonetic return (ŋ U+014B, ʔ U+0294).
struct OnsetRow {
  TextView onset;
  // True for two-letter initials; it changes the glide and iia rules, which add no small ゥ or ィ.
  bool cluster;
  TextView a, i, u, e, o;
};

// clang-format off
constexpr std::array<OnsetRow, 32> kOnsets = {{
    {u"k",      false, u"ガ",   u"ギ",   u"グ",   u"ゲ",    u"ゴ"},
    {u"kh",     false, u"カ",   u"キ",   u"ク",   u"ケ",    u"コ"},
    {u"\u014B", false, u"ガ",   u"ギ",   u"グ",   u"ゲ",    u"ゴ"},    // ŋ
    {u"c",      false, u"ヂャ", u"ヂ",   u"ヂュ", u"ヂェ",  u"ヂョ"},
    {u"ch",     false, u"チャ", u"チ",   u"チュ", u"チェ",  u"チョ"},
    {u"s",      false, u"サ",   u"スィ", u"ス",   u"セ",    u"ソ"},
    {u"y",      false, u"ヤ",   u"イ",   u"ユ",   u"イェ",  u"ヨ"},
    {u"d",      false, u"ダ",   u"ディ", u"ドゥ", u"デ",    u"ド"},
    {u"t",      false, u"タ",   u"ティ", u"トゥ", u"テ",    u"ト"},
    {u"th",     false, u"タ",   u"ティ", u"トゥ", u"テ",    u"ト"},
    {u"n",      false, u"ナ",   u"ニ",   u"ヌ",   u"ネ",    u"ノ"},
    {u"b",      false, u"バ",   u"ビ",   u"ブ",   u"ベ",    u"ボ"},
    {u"p",      false, u"パ",   u"ピ",   u"プ",   u"ペ",    u"ポ"},
    {u"ph",     false, u"パ",   u"ピ",   u"プ",   u"ペ",    u"ポ"},
    {u"f",      false, u"ファ", u"フィ", u"フ",   u"フェ",  u"フォ"},
    {u"m",      false, u"マ",   u"ミ",   u"ム",   u"メ",    u"モ"},
    {u"r",      false, u"ラ",   u"リ",   u"ル",   u"レ",    u"ロ"},
    {u"l",      false, u"ラ",   u"リ",   u"ル",   u"レ",    u"ロ"},
    {u"w",      false, u"ワ",   u"ウィ", u"ウ",   u"ウェ",  u"ウォ"},
    {u"h",      false, u"ハ",   u"ヒ",   u"フ",   u"ヘ",    u"ホ"},
    {u"\u0294", false, u"ア",   u"イ",   u"ウ",   u"エ",    u"オ"},    // ʔ
    {u"kr",     true,  u"グラ", u"グリ", u"グル", u"グレ",  u"グロ"},
    {u"kl",     true,  u"グラ", u"グリ", u"グル", u"グレ",  u"グロ"},
    {u"khr",    true,  u"クラ", u"クリ", u"クル", u"クレ",  u"クロ"},
    {u"khl",    true,  u"クラ", u"クリ", u"クル", u"クレ",  u"クロ"},
    {u"pr",     true,  u"プラ", u"プリ", u"プル", u"プレ",  u"プロ"},
    {u"pl",     true,  u"プラ", u"プリ", u"プル", u"プレ",  u"プロ"},
    {u"phr",    true,  u"プラ", u"プリ", u"プル", u"プレ",  u"プロ"},
    {u"phl",    true,  u"プラ", u"プリ", u"プル", u"プレ",  u"プロ"},
    {u"tr",     true,  u"トラ", u"トリ", u"トゥル", u"トレ", u"トロ"},
    {u"kw",     true,  u"グワ", u"グィ", u"グゥ", u"グウェ", u"グウォ"},
    {u"khw",    true,  u"クワ", u"クィ", u"クゥ", u"クウェ", u"クウォ"},
}};

// The 26 vowel codes: a long vowel is its token twice, a long diphthong has
// its first token twice.
constexpr std::array<TextView, 26> kVowels = {
    u"a", u"aa", u"i", u"ii", u"u", u"uu", u"U", u"UU", u"W", u"WW", u"e", u"ee", u"E",
    u"EE", u"o", u"oo", u"O", u"OO", u"ia", u"iia", u"Ua", u"UUa", u"ua", u"uua", u"WWy", u"aw",
};

// Keys whose kana departs from the derivation.
struct Departure {
  TextView key, kana;
};
// Applied after the sort by exact key; a key that no onset and vowel pair produces finds no entry
// and is skipped.
constexpr std::array<Departure, 37> kDepartures = {{
    {u"\u014Bu",   u"グゥ"},   {u"\u014Buu",   u"グゥー"},
    {u"\u014BUa",  u"グワ"},   {u"\u014BUUa",  u"グーワ"},
    {u"\u014Bua",  u"グワ"},   {u"\u014Buua",  u"グーワ"},
    {u"\u014BWWy", u"グーイ"}, {u"\u0294OO",   u"オー"},
    {u"kua",       u"グワ"},   {u"kUUa",       u"グーワ"},
    {u"kuua",      u"グーワ"}, {u"khua",       u"クワ"},
    {u"khUUa",     u"クーワ"}, {u"khuua",      u"クーワ"},
    {u"bUa",       u"ブゥア"}, {u"bua",        u"ブゥア"},
    {u"bUUa",      u"ブゥーア"}, {u"wUa",      u"ウワ"},
    {u"wua",       u"ウワ"},   {u"wUUa",       u"ウーワ"},
    {u"wuua",      u"ウーワ"}, {u"wWWy",       u"ウーイ"},
    {u"kwia",      u"クウィア"}, {u"kwiia",    u"クウィーア"},
    {u"kwUa",      u"クウア"}, {u"kwua",       u"クウア"},
    {u"kwUUa",     u"クウーア"}, {u"kwuua",    u"クウーア"},
    {u"kwWWy",     u"クウーイ"}, {u"kwaw",     u"クワオ"},
    {u"khwia",     u"クウイア"}, {u"khwiia",   u"クウィーア"},
    {u"khwUa",     u"クウゥア"}, {u"khwua",    u"クウゥア"},
    {u"khwUUa",    u"クウゥーア"}, {u"khwuua", u"クウゥーア"},
    {u"khwWWy",    u"クウーイ"},
}};

struct FinalRow {
  TextView code, kana;
};
// ŋ is handled apart: it reads ngFinalAsN.
constexpr std::array<FinalRow, 11> kFinals = {{
    {u"n", u"ン"}, {u"k", u"ック"}, {u"t", u"ッ"}, {u"p", u"ップ"}, {u"m", u"ム"},
    {u"w", u"オ"}, {u"o", u"オ"},   {u"u", u"ウ"}, {u"y", u"イ"},   {u"i", u"イ"},
    {u"?", u"ッ"},
}};
// clang-format on

constexpr TextView kNgOnset = u"\u014B";
constexpr TextView kSmallKana = u"ァィゥェォャュョ";

// Looks only at the last character; an empty string gives false.
bool EndsInSmallKana(TextView s) {
  return !s.empty() && kSmallKana.find(s.back()) != TextView::npos;
}

// A glide after the u-kana of the onset: single onsets put a small ゥ before
// singleTail unless the kana already ends in a small kana; clusters take clusterTail.
Text Glide(const OnsetRow& row, TextView singleTail, TextView clusterTail) {
  Text out(row.u);
  if (row.cluster) {
    out += clusterTail;
  } else {
    // Example: row d, Ua: ドゥ already ends in small ゥ, so the result is ドゥワ; row m gives ム + ゥ + ワ
    // = ムゥワ.
    if (!EndsInSmallKana(row.u)) out += u'ゥ';
    out += singleTail;
  }
  return out;
}

// U and W share the u-kana; a code outside a i u U W e E o O gives empty text.
Text ShortEntry(const OnsetRow& row, char16_t vowel) {
  switch (vowel) {
    case u'a': return Text(row.a);
    case u'i': return Text(row.i);
    case u'u':
    case u'U':
    case u'W': return Text(row.u);
    case u'e': return Text(row.e);
    case u'E': {
      // Row k gives ゲ + ェ = ゲェ; row c already ends in ェ, so ヂェ stays.
      Text out(row.e);
      if (!out.ends_with(u'ェ')) out += u'ェ';
      return out;
    }
    case u'o': return Text(row.o);
    case u'O': {
      // Row c: ヂョ becomes ヂォ; row k: ゴ gets ォ, giving ゴォ.
      Text out(row.o);
      if (out.ends_with(u'ョ')) out.back() = u'ォ';
      else if (!out.ends_with(u'ォ')) out += u'ォ';
      return out;
    }
    default: return {};
  }
}

// The derivation rule of a vowel code from the onset's base row.
Text DeriveEntry(const OnsetRow& row, TextView vowel) {
  // Tests run in order, so the two-letter codes aw and ia reach their own rules only because their
  // letters differ.
  if (vowel.size() == 1) return ShortEntry(row, vowel[0]);
  // kaa: ガ + ー = ガー; WWy has three letters and falls through to its glide rule.
  if (vowel.size() == 2 && vowel[0] == vowel[1]) return ShortEntry(row, vowel[0]) + u"ー";
  if (vowel == u"ia") return Text(row.i) + u"ア";
  if (vowel == u"iia") {
    Text out(row.i);
    // Row c gives ヂィーア; row y (イ) and clusters add only ーア, e.g. kr gives グリーア.
    out += (row.cluster || EndsInSmallKana(row.i) || row.i == u"イ") ? u"ーア" : u"ィーア";
    return out;
  }
  if (vowel == u"Ua" || vowel == u"ua") return Glide(row, u"ワ", u"ア");
  if (vowel == u"UUa" || vowel == u"uua") return Glide(row, u"ーワ", u"ーア");
  if (vowel == u"WWy") return Glide(row, u"ーイ", u"ーイ");
  if (vowel == u"aw") return Text(row.a) + u"オ";
  return {};
}

struct NucleusEntry {
  Text key;
  Text kana;
  // Marks entries with the ŋ onset, which KanaForSyllable may prefix with ン.
  bool ngOnset;
};

// Binary search in a table sorted by key; no allocation.
template <typename Table>
auto FindEntry(Table& table, TextView key) -> decltype(&table[0]) {
  // Needs the table sorted by key with the same ordering; returns a pointer into the table, or
  // nullptr on a miss.
  auto it = std::lower_bound(table.begin(), table.end(), key,
                             [](const NucleusEntry& e, TextView k) { return TextView(e.key) < k; });
  return (it != table.end() && it->key == key) ? &*it : nullptr;
}

// Every onset with every vowel code, sorted by key; built once.
const std::vector<NucleusEntry>& NucleusTable() {
  // A function-local static, built on first use; C++ makes that first initialization run once even
  // across threads.
  static const std::vector<NucleusEntry> table = [] {
    std::vector<NucleusEntry> t;
    // 32 onsets × 26 vowel codes = 832 entries.
    t.reserve(kOnsets.size() * kVowels.size());
    for (const auto& row : kOnsets)
      for (TextView vowel : kVowels)
        t.push_back({Text(row.onset) + Text(vowel), DeriveEntry(row, vowel), row.onset == kNgOnset});
    // Must come before the departures, since FindEntry binary-searches.
    std::sort(t.begin(), t.end(),
              [](const NucleusEntry& x, const NucleusEntry& y) { return x.key < y.key; });
    for (const auto& d : kDepartures)
      if (NucleusEntry* entry = FindEntry(t, d.key)) entry->kana = Text(d.kana);
    return t;
  }();
  return table;
}

TextView FinalKana(TextView finalCode, const ThaiOptions& opts) {
  // With ngFinalAsN a final ŋ is ン, otherwise ング.
  if (finalCode == kNgOnset) return opts.ngFinalAsN ? u"ン" : u"ング";
  for (const auto& row : kFinals)
    if (row.code == finalCode) return row.kana;
  // Empty or unknown final codes add no kana, so an open syllable is the nucleus kana alone.
  return {};
}

}  // namespace

TextView NucleusKana(TextView nucleus) {
  const NucleusEntry* entry = FindEntry(NucleusTable(), nucleus);
  return entry != nullptr ? TextView(entry->kana) : TextView{};
}

Text KanaForSyllable(TextView nucleus, TextView finalCode, const ThaiOptions& opts) {
  const NucleusEntry* entry = FindEntry(NucleusTable(), nucleus);
  const TextView finalKana = FinalKana(finalCode, opts);
  // Example with ngFinalAsN off: ŋaa + n gives ン + ガー + ン = ンガーン.
  const bool ngPrefix = entry != nullptr && entry->ngOnset && !opts.ngFinalAsN;
  Text out;
  out.reserve(1 + (entry != nullptr ? entry->kana.size() : 0) + finalKana.size());
  if (ngPrefix) out += u'ン';
  // An unknown nucleus contributes nothing, leaving only the final's kana.
  if (entry != nullptr) out += entry->kana;
  out += finalKana;
  // Done on the joined text because the ー comes from the nucleus and ック from the final: phaa + k
  // gives パーック, then パーク.
  if (opts.shortStopKana) {
    ReplaceAll(out, u"ーック", u"ーク");
    ReplaceAll(out, u"ーップ", u"ープ");
  }
  return out;
}

}  // namespace quorvel
