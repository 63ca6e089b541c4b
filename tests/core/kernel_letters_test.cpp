/*
 * Tests the per-letter tables in kernel/thai_letters.h and the small predicates built on them,
 * which classify Thai code points and short Thai strings. Single-letter functions take a char16_t.
 * String functions look only at the letters they are defined on, so several cases pass strings
 * that are too long or too short to show how extra or missing letters are handled. FinalPhonetic
 * is checked under the two option sets kA and kB.
 */
#include <gtest/gtest.h>

#include "kernel/thai_letters.h"
#include "text/text_file.h"

namespace quorvel {
namespace {

// kA leaves every field at its default. kB differs from it only in typeB being true.
const ThaiOptions kA{};
// An immediately invoked lambda lets a const global be built from a default object with one field
// changed.
const ThaiOptions kB = [] {
  ThaiOptions o;
  o.typeB = true;
  return o;
}();

TEST(KernelLetters, ConsonantSetSkipsTheObsoleteLetters) {
  // Sweeps the whole Thai block, 0x0E00 to 0x0E7F, so both membership and non-membership are
  // pinned. ก, ข, ค and ฆ through ฮ count as consonants, while 0x0E03 ฃ and 0x0E05 ฅ do not.
  for (char16_t c = 0x0E00; c <= 0x0E7F; ++c) {
    const bool expected = c == 0x0E01 || c == 0x0E02 || c == 0x0E04 || (c >= 0x0E06 && c <= 0x0E2E);
    EXPECT_EQ(IsThaiConsonant(c), expected) << std::hex << int(c);
  }
  EXPECT_FALSE(IsThaiConsonant(u'a'));
}

TEST(KernelLetters, ClassesFollowTheTable) {
  struct Case {
    char16_t c;
    int cls;
  };
  // ฃ and ฅ, though inside the consonant range, have no class. So do ฤ and ฦ, and anything outside
  // the consonant set falls back to kNoClass.
  const Case cases[] = {
      {u'ก', kMidClass},  {u'ข', kHighClass}, {u'ค', kLowClass},  {u'ฃ', kNoClass},
      {u'ฅ', kNoClass},   {u'ฤ', kNoClass},   {u'ฦ', kNoClass},   {u'อ', kMidClass},
      {u'ห', kHighClass}, {u'ฮ', kLowClass},  {u'ฎ', kMidClass},  {u'ฐ', kHighClass},
      {u'ฝ', kHighClass}, {u'ฬ', kLowClass},  {u'a', kNoClass},   {u'\u0E4C', kNoClass},
  };
  for (const auto& c : cases) EXPECT_EQ(ConsonantClass(c.c), c.cls) << TextToUtf8(Text(1, c.c));
}

TEST(KernelLetters, InitialAndFinalSounds) {
  struct Case {
    char16_t c;
    const char16_t *initial, *finalA, *finalB;
  };
  // Each row gives the initial sound and the final sound under both option types, and an empty
  // string means the letter gives no sound in that place. Only ย and ว change with typeB, from y
  // to i and from w to o, matching the B-type finals in the numerals tests.
  const Case cases[] = {
      {u'อ', u"\u0294", u"", u""},          {u'ง', u"\u014B", u"\u014B", u"\u014B"},
      {u'ฃ', u"", u"", u""},                {u'ฅ', u"", u"", u""},
      {u'ย', u"y", u"y", u"i"},             {u'ว', u"w", u"w", u"o"},
      {u'ร', u"r", u"n", u"n"},             {u'ล', u"l", u"n", u"n"},
      {u'ห', u"h", u"", u""},               {u'ฮ', u"h", u"", u""},
      {u'ฝ', u"f", u"", u""},               {u'ฤ', u"r", u"", u""},
      {u'ฦ', u"l", u"", u""},               {u'จ', u"c", u"t", u"t"},
      {u'ญ', u"y", u"n", u"n"},             {u'ผ', u"ph", u"p", u"p"},
      {u'ฎ', u"d", u"t", u"t"},             {u'บ', u"b", u"p", u"p"},
      {u'า', u"", u"", u""},                {u' ', u"", u"", u""},
  };
  for (const auto& c : cases) {
    const Text letter(1, c.c);
    EXPECT_EQ(InitialPhonetic(c.c), TextView(c.initial)) << TextToUtf8(letter);
    EXPECT_EQ(FinalPhonetic(letter, kA), TextView(c.finalA)) << TextToUtf8(letter);
    EXPECT_EQ(FinalPhonetic(letter, kB), TextView(c.finalB)) << TextToUtf8(letter);
  }
  // Only the first letter counts.
  EXPECT_EQ(FinalPhonetic(u"ยา", kB), TextView(u"i"));
  // An empty string has no first letter and gives an empty result.
  EXPECT_EQ(FinalPhonetic(u"", kA), TextView());
}

TEST(KernelLetters, PairsAreTheClustersAndTheLeadingHPairs) {
  struct Case {
    const char16_t* pair;
    const char16_t* phonetic;
    bool leadingH;
  };
  // ClusterPhonetic answers only for exact two-letter strings: a pair followed by a vowel, a
  // single letter, the empty string and a reversed pair all give empty. For ห-led pairs the value
  // is the second letter's initial sound with ห silent, and only those pairs set leadingH.
  const Case cases[] = {
      {u"กร", u"kr", false},  {u"กล", u"kl", false},  {u"ตร", u"tr", false},
      {u"ปร", u"pr", false},  {u"ปล", u"pl", false},  {u"กว", u"kw", false},
      {u"ขร", u"khr", false}, {u"ขล", u"khl", false}, {u"ผล", u"phl", false},
      {u"คว", u"khw", false}, {u"ขว", u"khw", false}, {u"คร", u"khr", false},
      {u"คล", u"khl", false}, {u"พร", u"phr", false}, {u"พล", u"phl", false},
      {u"หง", u"\u014B", true}, {u"หญ", u"y", true},  {u"หน", u"n", true},
      {u"หม", u"m", true},    {u"หย", u"y", true},    {u"หร", u"r", true},
      {u"หล", u"l", true},    {u"หว", u"w", true},
      // not pairs
      {u"ตล", u"", false},    {u"หก", u"", false},    {u"กรา", u"", false},
      {u"ก", u"", false},     {u"", u"", false},      {u"รก", u"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClusterPhonetic(c.pair), TextView(c.phonetic)) << TextToUtf8(c.pair);
    EXPECT_EQ(IsLeadingHPair(c.pair), c.leadingH) << TextToUtf8(c.pair);
  }
}

TEST(KernelLetters, ToneMarksDigitsAndAscii) {
  EXPECT_EQ(static_cast<int>(ToneMarkOf(u'\u0E48')), 1);
  EXPECT_EQ(static_cast<int>(ToneMarkOf(u'\u0E49')), 2);
  EXPECT_EQ(static_cast<int>(ToneMarkOf(u'\u0E4A')), 3);
  EXPECT_EQ(static_cast<int>(ToneMarkOf(u'\u0E4B')), 4);
  EXPECT_EQ(static_cast<int>(ToneMarkOf(u'\u0E47')), 0);
  EXPECT_EQ(static_cast<int>(ToneMarkOf(u'\u0E4C')), 0);
  EXPECT_TRUE(IsThaiDigit(u'๐'));
  EXPECT_TRUE(IsThaiDigit(u'๙'));
  EXPECT_FALSE(IsThaiDigit(u'0'));
  EXPECT_FALSE(IsThaiDigit(u'\u0E5A'));
  EXPECT_FALSE(IsPrintableAscii(u' '));
  EXPECT_TRUE(IsPrintableAscii(u'!'));
  EXPECT_TRUE(IsPrintableAscii(u'~'));
  EXPECT_FALSE(IsPrintableAscii(u'\x7F'));
}

TEST(KernelLetters, TwoLetterTests) {
  // IsSyllableFinal: can-close letter not followed by a sign or mark.
  EXPECT_FALSE(IsSyllableFinal(u"นา"));
  // ผ, ห and อ never close a syllable, even before a space, and the empty string is false.
  EXPECT_TRUE(IsSyllableFinal(u"น "));
  EXPECT_TRUE(IsSyllableFinal(u"นก"));
  EXPECT_FALSE(IsSyllableFinal(u"น\u0E48"));  // a tone mark follows
  EXPECT_FALSE(IsSyllableFinal(u"น\u0E4C"));  // karan follows
  EXPECT_FALSE(IsSyllableFinal(u"ผ "));
  EXPECT_FALSE(IsSyllableFinal(u"ผก"));
  EXPECT_FALSE(IsSyllableFinal(u"ห "));
  EXPECT_FALSE(IsSyllableFinal(u"อ "));
  EXPECT_TRUE(IsSyllableFinal(u"ฤ "));
  EXPECT_FALSE(IsSyllableFinal(u""));

  // IsStopFinal looks only at the first letter, so ดา counts. A nasal such as ง, or a letter with
  // no final sound such as ผ, does not.
  EXPECT_TRUE(IsStopFinal(u"ก"));
  EXPECT_TRUE(IsStopFinal(u"ดา"));
  EXPECT_FALSE(IsStopFinal(u"ง"));
  EXPECT_FALSE(IsStopFinal(u"ผ"));
  EXPECT_FALSE(IsStopFinal(u""));

  // Needs a consonant followed by the karan sign U+0E4C. A vowel before karan, or a bare
  // consonant, fails.
  EXPECT_TRUE(IsKaranConsonant(u"ร\u0E4C"));
  EXPECT_FALSE(IsKaranConsonant(u"า\u0E4C"));
  EXPECT_FALSE(IsKaranConsonant(u"ร"));
}

TEST(KernelLetters, OneLetterSetTests) {
  // The whole of each set, and its neighbours outside it.
  for (char16_t c = 0x0E2F; c <= 0x0E4D; ++c) {
    const Text s(1, c);
    const bool vowelSign = (c >= 0x0E30 && c <= 0x0E39) || c == 0x0E47 || c == 0x0E4C;
    // signOrMark widens the vowel-sign set to all of 0x0E47–0x0E4C, adding the tone marks
    // 0x0E48–0x0E4B. IsSyllableBreak must be its exact complement, and the leading vowels are
    // 0x0E42–0x0E44.
    const bool signOrMark = (c >= 0x0E30 && c <= 0x0E39) || (c >= 0x0E47 && c <= 0x0E4C);
    EXPECT_EQ(IsFollowingVowelSign(s), vowelSign) << std::hex << int(c);
    EXPECT_EQ(IsFollowingSignOrMark(c), signOrMark) << std::hex << int(c);
    EXPECT_EQ(IsSyllableBreak(s), !signOrMark) << std::hex << int(c);
    EXPECT_EQ(IsLeadingOAi(s), c >= 0x0E42 && c <= 0x0E44) << std::hex << int(c);
  }
  // Exactly one letter.
  EXPECT_FALSE(IsFollowingVowelSign(u"าา"));
  EXPECT_FALSE(IsFollowingVowelSign(u""));
  EXPECT_FALSE(IsLeadingOAi(u"โก"));
  // A string that is not exactly one letter counts as a break, whether it is empty or two tone
  // marks.
  EXPECT_TRUE(IsSyllableBreak(u""));
  EXPECT_TRUE(IsSyllableBreak(u"\u0E48\u0E48"));
  EXPECT_FALSE(IsSyllableBreak(u"\u0E48"));
  EXPECT_TRUE(IsSyllableBreak(u"ก"));
}

// Positions are 1-based, and the result is the position of the next consonant at or after start,
// or -1. The last letter is never tested, so าาก gives -1 although ก ends it. Start 0 behaves like
// 1, a start past the end gives -1, and ฃ and ฅ are skipped as non-consonants.
TEST(KernelLetters, NextConsonantPosNeverTestsTheLastLetter) {
  struct Case {
    const char16_t* text;
    long start;
    long expected;
  };
  const Case cases[] = {
      {u"ากา", 1, 2},   {u"กา ", 1, 1},  {u"กา ", 2, -1}, {u"าาก", 1, -1},
      {u"ก", 1, -1},    {u"", 1, -1},    {u"ฃฅก ", 1, 3}, {u"ากา", 0, 2},
      {u"กข ", 5, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NextConsonantPos(c.text, c.start), c.expected) << TextToUtf8(c.text) << " " << c.start;
}

// The window is the letter before the pair, the pair, and the letter after it. A pair not led by ห
// fails if karan follows it, or if it comes after โ, ใ or ไ and a vowel sign follows. ห-led pairs
// pass whatever comes next, and a pair that is not a cluster, such as ตล, always fails.
TEST(KernelLetters, TrueClusterWindow) {
  struct Case {
    const char16_t* window;
    bool expected;
  };
  const Case cases[] = {
      {u" กรา", true},
      {u" กร\u0E4C", false},  // karan silences ร
      {u"โกรุ", false},       // after โ a vowel sign splits the pair
      {u"ไกรา", false},
      {u"ใกลี", false},
      {u"โกรธ", true},
      {u" กร\u0E48", true},   // a tone mark is no vowel sign
      {u"โกร\u0E48", true},
      {u"เกรา", true},        // เ is not one of โ ใ ไ
      {u" หนา", true},
      {u" หน\u0E4C", true},   // ห-led pairs ignore the fourth letter
      {u"โหนุ", true},
      {u" ตลา", false},
      {u" กกา", false},
      {u" กร", true},         // short window: the pair alone decides
      {u"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsTrueCluster(c.window), c.expected) << TextToUtf8(c.window);
}

}  // namespace
}  // namespace quorvel
