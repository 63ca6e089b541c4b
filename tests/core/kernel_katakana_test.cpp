/*
 * Tests the katakana lookup in kernel/katakana.h through its two entry points. NucleusKana maps an
 * onset-plus-vowel code key to a fixed katakana string. KanaForSyllable adds a final consonant
 * code and two ThaiOptions flags to that nucleus. The tests sweep every listed onset against every
 * listed vowel, check that near-miss keys get nothing, and then list exact strings for keys that
 * follow the regular pattern and for keys that depart from it. Each failed expectation prints the
 * key in UTF-8, so the broken table row can be found directly.
 */
#include <gtest/gtest.h>

#include "kernel/katakana.h"
#include "text/text_file.h"

namespace quorvel {
namespace {

// Builds options that set only the two flags the KanaForSyllable cases vary, leaving every other
// ThaiOptions field at its default, so each case row needs just two booleans.
ThaiOptions Flags(bool n, bool tsu) {
  ThaiOptions o;
  o.ngFinalAsN = n;
  o.shortStopKana = tsu;
  return o;
}

// One expected table row: a code key and the exact katakana NucleusKana must return for it. Both
// point at string literals, so the array needs no ownership handling.
struct KeyCase {
  const char16_t* key;
  const char16_t* kana;
};

// Checks each row in the half-open range [begin, end). Callers pass std::begin and std::end of a
// local array, so an empty array checks nothing.
void ExpectEntries(const KeyCase* begin, const KeyCase* end) {
  for (const KeyCase* c = begin; c != end; ++c)
    EXPECT_EQ(NucleusKana(c->key), TextView(c->kana)) << TextToUtf8(c->key);
}

// Builds all 32 × 26 = 832 keys by plain concatenation, for example kh + ia giving khia. The sweep
// therefore fails on any gap in the table, not only on the rows listed in later tests.
TEST(KernelKatakana, EveryOnsetWithEveryVowelHasAnEntry) {
  const TextView onsets[] = {u"k",  u"kh", u"ŋ",   u"c",   u"ch",  u"s",   u"y",  u"d",
                             u"t",  u"th", u"n",   u"b",   u"p",   u"ph",  u"f",  u"m",
                             u"r",  u"l",  u"w",   u"h",   u"ʔ",   u"kr",  u"kl", u"khr",
                             u"khl", u"pr", u"pl", u"phr", u"phl", u"tr",  u"kw", u"khw"};
  const TextView vowels[] = {u"a",  u"aa", u"i",  u"ii",  u"u",  u"uu",  u"U",  u"UU",  u"W",
                             u"WW", u"e",  u"ee", u"E",   u"EE", u"o",   u"oo", u"O",   u"OO",
                             u"ia", u"iia", u"Ua", u"UUa", u"ua", u"uua", u"WWy", u"aw"};
  for (TextView onset : onsets) {
    for (TextView vowel : vowels) {
      const Text key = Text(onset) + Text(vowel);
      const TextView kana = NucleusKana(key);
      // An empty view is how NucleusKana reports a missing key, which the NoOtherKeys test relies
      // on. The range 0x30A0–0x30FF is the Unicode Katakana block, which also holds ー and small
      // forms such as ェ and ォ.
      EXPECT_FALSE(kana.empty()) << TextToUtf8(key);
      // The table holds katakana only: no code letters leak through.
      for (char16_t ch : kana) EXPECT_TRUE(ch >= 0x30A0 && ch <= 0x30FF) << TextToUtf8(key);
    }
  }
}

// Each key is one step away from a valid one: empty, an onset alone, an unknown onset, an extra
// vowel letter, wrong case, a trailing space, ŋ or ʔ with no vowel, ng spelt out, ? for ʔ, and Wy
// or iii. All must give empty, so lookup is exact, not by prefix and not case-folded.
TEST(KernelKatakana, NoOtherKeys) {
  for (const char16_t* key : {u"", u"k", u"xa", u"kaaa", u"KA", u"ka ", u"ŋ", u"ʔ", u"kA",
                              u"nga", u"?a", u"kWy", u"kiiia"})
    EXPECT_TRUE(NucleusKana(key).empty()) << TextToUtf8(key);
}

// Within each vowel family the expected strings show how one base kana per onset is extended. For
// example, ka ガ becomes kaa ガー by adding ー for the long vowel, and kE becomes ゲェ by adding ェ.
TEST(KernelKatakana, DerivationFromTheBaseRows) {
  const KeyCase cases[] = {
      // short and long simple vowels
      {u"ka", u"ガ"},       {u"kaa", u"ガー"},     {u"khii", u"キー"},    {u"tU", u"トゥ"},
      {u"sWW", u"スー"},    {u"nee", u"ネー"},     {u"phoo", u"ポー"},    {u"ŋU", u"グ"},
      {u"ŋa", u"ガ"},       {u"tha", u"タ"},       {u"trU", u"トゥル"},   {u"ʔoo", u"オー"},
      // E: ェ added unless already there
      {u"kE", u"ゲェ"},     {u"kEE", u"ゲェー"},   {u"cE", u"ヂェ"},      {u"fE", u"フェ"},
      {u"yE", u"イェ"},     {u"kwEE", u"グウェー"},
      // O: ォ added, kept, or replacing ョ
      {u"sO", u"ソォ"},     {u"kOO", u"ゴォー"},   {u"chO", u"チォ"},     {u"cOO", u"ヂォー"},
      {u"fO", u"フォ"},     {u"wOO", u"ウォー"},   {u"yO", u"ヨォ"},      {u"ʔO", u"オォ"},
      // ia and iia
      {u"kia", u"ギア"},    {u"kiia", u"ギィーア"}, {u"siia", u"スィーア"}, {u"yiia", u"イーア"},
      {u"ʔiia", u"イーア"}, {u"kriia", u"グリーア"}, {u"khwia", u"クウイア"},
      // Ua / ua and their long forms
      {u"kUa", u"グゥワ"},  {u"cUa", u"ヂュワ"},   {u"dua", u"ドゥワ"},   {u"sUUa", u"スゥーワ"},
      {u"chuua", u"チューワ"}, {u"krua", u"グルア"}, {u"kruua", u"グルーア"}, {u"buua", u"ブゥーワ"},
      {u"ʔua", u"ウゥワ"},  {u"kwUa", u"クウア"},
      // WWy
      {u"sWWy", u"スゥーイ"}, {u"chWWy", u"チューイ"}, {u"krWWy", u"グルーイ"},
      // aw
      {u"kaw", u"ガオ"},    {u"traw", u"トラオ"},  {u"khwaw", u"クワオ"},
  };
  ExpectEntries(std::begin(cases), std::end(cases));
}

// Exceptions gather in the ua, Ua, uua and WWy families and the ŋ, k, kh, b, w, kw and khw onsets.
// For example, kua gives グワ where its neighbour kUa follows the regular グゥワ.
TEST(KernelKatakana, DeparturesFromTheDerivation) {
  const KeyCase cases[] = {
      {u"ŋu", u"グゥ"},         {u"ŋuu", u"グゥー"},       {u"ŋUa", u"グワ"},
      {u"ŋUUa", u"グーワ"},     {u"ŋua", u"グワ"},         {u"ŋuua", u"グーワ"},
      {u"ŋWWy", u"グーイ"},     {u"ʔOO", u"オー"},         {u"kua", u"グワ"},
      {u"kUUa", u"グーワ"},     {u"kuua", u"グーワ"},      {u"khua", u"クワ"},
      {u"khUUa", u"クーワ"},    {u"khuua", u"クーワ"},     {u"bUa", u"ブゥア"},
      {u"bua", u"ブゥア"},      {u"bUUa", u"ブゥーア"},    {u"wUa", u"ウワ"},
      {u"wua", u"ウワ"},        {u"wUUa", u"ウーワ"},      {u"wuua", u"ウーワ"},
      {u"wWWy", u"ウーイ"},     {u"kwia", u"クウィア"},    {u"kwiia", u"クウィーア"},
      {u"kwUa", u"クウア"},     {u"kwua", u"クウア"},      {u"kwUUa", u"クウーア"},
      {u"kwuua", u"クウーア"},  {u"kwWWy", u"クウーイ"},   {u"kwaw", u"クワオ"},
      {u"khwia", u"クウイア"},  {u"khwiia", u"クウィーア"}, {u"khwUa", u"クウゥア"},
      {u"khwua", u"クウゥア"},  {u"khwUUa", u"クウゥーア"}, {u"khwuua", u"クウゥーア"},
      {u"khwWWy", u"クウーイ"},
      // their neighbours keep the derivation
      {u"kUa", u"グゥワ"},      {u"khUa", u"クゥワ"},      {u"ʔO", u"オォ"},
      {u"wia", u"ウィア"},      {u"wWW", u"ウー"},         {u"bWWy", u"ブゥーイ"},
      {u"kwoo", u"グウォー"},   {u"khwaw", u"クワオ"},
  };
  ExpectEntries(std::begin(cases), std::end(cases));
}

TEST(KernelKatakana, KanaForSyllableWithFinalsAndFlags) {
  // One row: a nucleus key, a final code (empty for an open syllable), the two flags passed to
  // Flags, and the exact katakana expected.
  struct Case {
    const char16_t *nucleus, *finalCode;
    bool n, tsu;
    const char16_t* kana;
  };
  // The rows show the final map: n ン, m ム, w or o オ, u ウ, y or i イ, ? or t ッ, k ック, p ップ, and ŋ as
  // ング or ン. With ngFinalAsN set, final ŋ becomes ン and the ン put before an ŋ onset is dropped, so
  // ŋaa + ŋ goes from ンガーング to ガーン. With shortStopKana set, phaa + k goes from パーック to パーク, while
  // taa + t keeps ターッ.
  const Case cases[] = {
      {u"kaa", u"n", false, false, u"ガーン"},
      {u"kaa", u"ŋ", false, false, u"ガーング"},
      {u"kaa", u"ŋ", true, false, u"ガーン"},
      {u"ŋaa", u"ŋ", false, false, u"ンガーング"},
      {u"ŋaa", u"ŋ", true, false, u"ガーン"},
      {u"ŋu", u"", false, false, u"ングゥ"},
      {u"ŋu", u"", true, false, u"グゥ"},
      {u"ŋU", u"", false, false, u"ング"},
      {u"ŋU", u"", true, false, u"グ"},
      {u"phaa", u"k", false, false, u"パーック"},
      {u"phaa", u"k", false, true, u"パーク"},
      {u"paa", u"p", false, true, u"パープ"},
      {u"pa", u"k", false, true, u"パック"},  // no ー before ック: unchanged
      {u"taa", u"t", false, false, u"ターッ"},
      {u"taa", u"t", false, true, u"ターッ"},
      {u"maa", u"", false, false, u"マー"},
      {u"xa", u"n", false, false, u"ン"},
      {u"ŋx", u"", false, false, u""},        // unknown key: no ン prefix either
      {u"kaa", u"q", false, false, u"ガー"},   // unknown final contributes nothing
      {u"kaa", u"nn", false, false, u"ガー"},
      {u"chO", u"", false, false, u"チォ"},
      {u"sO", u"", false, false, u"ソォ"},
      {u"fE", u"", false, false, u"フェ"},
      {u"ka", u"?", false, false, u"ガッ"},
      {u"kaa", u"t", false, false, u"ガーッ"},
      {u"kaa", u"m", false, false, u"ガーム"},
      {u"kaa", u"w", false, false, u"ガーオ"},
      {u"kaa", u"o", false, false, u"ガーオ"},
      {u"kaa", u"u", false, false, u"ガーウ"},
      {u"kaa", u"y", false, false, u"ガーイ"},
      {u"kaa", u"i", false, false, u"ガーイ"},
      {u"kaa", u"p", false, false, u"ガーップ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KanaForSyllable(c.nucleus, c.finalCode, Flags(c.n, c.tsu)), Text(c.kana))
        << TextToUtf8(c.nucleus) << " + " << TextToUtf8(c.finalCode) << " N " << c.n << " Tsu "
        << c.tsu;
  }
}

}  // namespace
}  // namespace quorvel
