// Special words 197..199 and lone consonants 200..242.
#include "rules/special_words.h"

#include <gtest/gtest.h>

#include "kernel/thai_letters.h"
#include "pipeline_test_support.h"

namespace quorvel {
namespace {

using pipeline_test::Describe;
using pipeline_test::ExpectedRow;
using pipeline_test::Scan;

// One input under one pair of options, with the single row it must produce.
struct OptionCase {
  const char16_t* text;
  // noArrow is the inverse of toneArrows and yoko sets typeB, as the loop below maps them.
  bool noArrow, yoko;
  ExpectedRow row;
};

// Rules 197 to 199 are whole words and 200 and 242 are single letters. Turning arrows off drops ↘
// from ก็ and ¯ from ฤ but not from ณ. Yoko writes ʉ where ɯ is written otherwise. ฦ matches
// nothing and passes through under rule -1 with the letter in all three columns.
TEST(SpecialWords, FixedReadingsUnderTheOptions) {
  const OptionCase cases[] = {
      {u"ก็", false, false, {197, u"ก็", u"kɔ\u0302ɔ", u"コォー↘"}},
      {u"ก็", true, false, {197, u"ก็", u"kɔ\u0302ɔ", u"コォー"}},
      {u"บ่", true, false, {198, u"บ่", u"bɔɔ", u"ボォー"}},
      {u"ฤๅ", false, false, {199, u"ฤๅ", u"rɯɯ", u"ルゥー"}},
      {u"ฤๅ", false, true, {199, u"ฤๅ", u"rʉʉ", u"ルゥー"}},
      {u"ณ", false, false, {200, u"ณ", u"na\u0301ʔ", u"ナッ¯"}},
      {u"ณ", true, false, {200, u"ณ", u"na\u0301ʔ", u"ナッ¯"}},  // its arrow is fixed text
      {u"ฤ", false, false, {242, u"ฤ", u"rɯ\u0301ʔ", u"ル¯"}},
      {u"ฤ", true, false, {242, u"ฤ", u"rɯ\u0301ʔ", u"ル"}},
      {u"ฤ", false, true, {242, u"ฤ", u"rʉ\u0301ʔ", u"ル¯"}},
      {u"ฦ", false, false, {-1, u"ฦ", u"ฦ", u"ฦ"}},  // no lone reading
  };
  for (const OptionCase& c : cases) {
    ThaiOptions opts;
    opts.toneArrows = !c.noArrow;
    opts.typeB = c.yoko;
    EXPECT_EQ(Describe(Scan(c.text, {}, opts)), Describe(std::vector<ExpectedRow>{c.row}))
        << "no arrow " << c.noArrow << ", yoko " << c.yoko;
  }
}

TEST(SpecialWords, LongerSpellingsAreLeftToTheSyllableRules) {
  // A special word followed by more letters is not matched as itself: ก็อก and บ่อ fall to
  // syllable rules 128 and 172.
  EXPECT_EQ(Describe(Scan(u"ก็อก")),
            Describe(std::vector<ExpectedRow>{{128, u"ก็อก", u"kɔ\u0300k", u"ゴォック_"}}));
  EXPECT_EQ(Describe(Scan(u"บ่อ")),
            Describe(std::vector<ExpectedRow>{{172, u"บ่อ", u"bɔ\u0300ɔ", u"ボォー_"}}));
}

// Every lone consonant read with the inherent vowel: its phonetic cell is the
// letter's initial and "a", and it carries its own class (high or mid) on.
TEST(LoneConsonants, AgreeWithTheConsonantTable) {
  int rows = 0;
  // U+0E01 to U+0E2E, less the two skipped, is 44 code points. 41 of them match, and each miss
  // must be a non-consonant or ฦ (U+0E26).
  for (char16_t letter = u'\u0E01'; letter <= u'\u0E2E'; ++letter) {
    if (letter == u'\u0E13' || letter == u'\u0E24') continue;  // ณ and ฤ have fixed cells
    const Text padded = u" " + Text(1, letter) + u"  ";
    SyllableTable table;
    ClassCarry carry;
    const ThaiOptions opts;
    // Scanning starts at position 2, and one matched letter moves it to 3.
    ScanContext ctx{padded, static_cast<long>(padded.size()), 2, false, opts, carry, table};
    if (!MatchLoneConsonant(ctx)) {
      EXPECT_TRUE(!IsThaiConsonant(letter) || letter == u'\u0E26') << TextToUtf8(padded);
      continue;
    }
    ++rows;
    SCOPED_TRACE(TextToUtf8(padded));
    ASSERT_EQ(table.Rows().size(), 1u);
    const SyllableRow& row = table.Rows()[0];
    EXPECT_GE(row.rule, 201);
    EXPECT_LE(row.rule, 241);
    EXPECT_EQ(row.thai, Text(1, letter));
    EXPECT_EQ(row.phonetic, Text(InitialPhonetic(letter)) + u"a");
    EXPECT_EQ(ctx.pos, 3);
    // Each carry flag follows the letter's own class, so a letter of any other class leaves both
    // false.
    EXPECT_EQ(carry.HighClassCarry, ConsonantClass(letter) == kHighClass);
    EXPECT_EQ(carry.MidClassCarry, ConsonantClass(letter) == kMidClass);
  }
  EXPECT_EQ(rows, 41);  // rules 201..241
}

TEST(LoneConsonants, ACarryDoesNotClearTheOther) {
  // ส (high class) and then ก (mid class): the second match sets MidClassCarry and leaves the
  // HighClassCarry from the first one set.
  const Text padded = u" สก  ";
  SyllableTable table;
  ClassCarry carry;
  const ThaiOptions opts;
  ScanContext ctx{padded, static_cast<long>(padded.size()), 2, false, opts, carry, table};
  ASSERT_TRUE(MatchLoneConsonant(ctx));
  ASSERT_TRUE(MatchLoneConsonant(ctx));
  EXPECT_TRUE(carry.HighClassCarry);
  EXPECT_TRUE(carry.MidClassCarry);
  EXPECT_EQ(Describe(table), Describe(std::vector<ExpectedRow>{{201, u"ส", u"sa", u"サ"},
                                                               {225, u"ก", u"ka", u"カ"}}));
}

}  // namespace
}  // namespace quorvel
