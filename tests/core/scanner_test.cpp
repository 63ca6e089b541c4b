// The scanner loop: the order in which it tries the rules at a position, the
// second pass without the cluster flag, the marks and silent consonants it
// handles itself, the pass-through rows and the class carry.
//
// Phonetic cells spell the tone diacritics as escapes: \u0300 low, \u0302 falling,
// \u0301 high, \u030C rising.
#include "scanner/scanner.h"

#include <gtest/gtest.h>

#include "pipeline_test_support.h"

namespace quorvel {
namespace {

using pipeline_test::Describe;
using pipeline_test::ExpectedRow;
using pipeline_test::Scan;

struct ScanCase {
  const char* what;
  const char16_t* text;
  std::vector<ExpectedRow> rows;
};

void ExpectScans(const std::vector<ScanCase>& cases, const ExceptionList& exceptions = {},
                 const ThaiOptions& opts = {}) {
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + TextToUtf8(c.text));
    EXPECT_EQ(Describe(Scan(c.text, exceptions, opts)), Describe(c.rows));
  }
}

TEST(Scanner, MarksSilentConsonantsAndPassThrough) {
  ExpectScans({
      {"empty text", u"", {}},
      {"only blanks", u"   ", {}},
      {"ฯ is dropped", u"กินฯ", {{154, u"กิน", u"kin", u"ギン"}}},
      {"ๆ repeats the previous row",
       u"ดีๆ",
       {{184, u"ดี", u"dii", u"ディー"}, {400, u"ดี", u"dii", u"ディー"}}},
      {"ๆ first adds nothing", u"ๆ", {}},
      {"a lone vowel sign after the second pass", u"า", {{-1, u"า", u"า", u"า"}}},
      {"a lone tone mark", u"่", {{-1, u"่", u"่", u"่"}}},
      {"Latin letters pass through",
       u"abc",
       {{0, u"a", u"a", u"a"}, {0, u"b", u"b", u"b"}, {0, u"c", u"c", u"c"}}},
      {"the tilde's katakana is the wide tilde", u"~", {{0, u"~", u"~", u"～"}}},
      {"a tab is passed through, only the blank is skipped", u"\t", {{0, u"\t", u"\t", u"\t"}}},
      {"a silent consonant joins the previous Thai cell", u"ดีร์", {{184, u"ดีร์", u"dii", u"ディー"}}},
      {"a silent consonant at the start shows nowhere",
       u"ร์ab",
       {{0, u"a", u"a", u"a"}, {0, u"b", u"b", u"b"}}},
  });
}

TEST(Scanner, SilentConsonantIsTakenOnlyWhereItStands) {
  // The silent pair is looked for at the current letter, not at the next
  // consonant further on: the letters before it are read, not skipped.
  ExpectScans({
      {"a digit before it", u"๕ร์", {{800, u"ห้าร์", u"ha\u0302a", u"ハー↘"}}},
      {"a vowel sign before it", u"าร์", {{-1, u"าร์", u"า", u"า"}}},
      {"a Latin letter before it", u"aร์", {{0, u"aร์", u"a", u"a"}}},
  });
}

TEST(Scanner, Numbers) {
  ExpectScans({
      {"one digit", u"๕", {{800, u"ห้า", u"ha\u0302a", u"ハー↘"}}},
      {"five digits make no row", u"๑๒๓๔๕", {}},
      {"nine digits: seven skipped, two read",
       u"๑๒๓๔๕๖๗๘๙",
       {{800, u"แปด สิบ เก้า", u"pɛ\u0300ɛt si\u0300p ka\u0302w", u"ペェーッ_ スィップ_ ガオ↘"}}},
      {"ASCII digits pass through", u"5", {{0, u"5", u"5", u"5"}}},
  });
}

TEST(Scanner, ClusterFirstThenSeparateConsonants) {
  ExpectScans({{"a cluster read as one initial", u"ปลา", {{189, u"ปลา", u"plaa", u"プラー"}}}});
  // พร has no cluster reading; the second pass reads it as consonant and final.
  const SyllableTable table = Scan(u"พร");
  ASSERT_EQ(table.Rows().size(), 1u);
  EXPECT_EQ(table.Rows()[0].rule, 196);
  EXPECT_EQ(table.Rows()[0].thai, u"พร");
}

TEST(Scanner, LoneConsonantsPassTheirClassToTheNextSonorant) {
  ExpectScans({
      {"บ is no sonorant", u"สบาย", {{201, u"ส", u"sa", u"サ"}, {160, u"บาย", u"baay", u"バーイ"}}},
      {"high class carried to ม",
       u"สมาน",
       {{201, u"ส", u"sa", u"サ"}, {160, u"มาน", u"ma\u030Can", u"マーン↗"}}},
      {"mid class carried to ล",
       u"ตลาด",
       {{204, u"ต", u"ta", u"タ"}, {160, u"ลาด", u"la\u0300at", u"ラーッ_"}}},
      {"the carry outlives a leading-vowel syllable and ends after the next consonant-first one",
       u"สเมานามา",
       {{201, u"ส", u"sa", u"サ"},
        {84, u"เมา", u"ma\u030Cw", u"マオ↗"},
        {190, u"นา", u"na\u030Ca", u"ナー↗"},
        {190, u"มา", u"maa", u"マー"}}},
  });
}

TEST(Scanner, ExceptionWordsComeBeforeTheRules) {
  const ExceptionList exceptions =
      ExceptionList::FromLines({u"บาย,bai,バイ,", u"ดี,dee,デー↗,", u"ทราย,saay,サーイ,"});
  ExpectScans(
      {
          {"an exception word after a lone consonant",
           u"สบาย",
           {{201, u"ส", u"sa", u"サ"}, {500, u"บาย", u"bai", u"バイ"}}},
          {"not where a following sign still belongs to it",
           u"ดี่",
           {{150, u"ดี่", u"di\u0300i", u"ディー_"}}},
          {"the repetition mark copies an exception row",
           u"ดีๆ",
           {{500, u"ดี", u"dee", u"デー↗"}, {400, u"ดี", u"dee", u"デー↗"}}},
      },
      exceptions);
  ThaiOptions noArrow;
  noArrow.toneArrows = false;
  ExpectScans({{"no arrows", u"ดี", {{500, u"ดี", u"dee", u"デー"}}}}, exceptions, noArrow);
}

}  // namespace
}  // namespace quorvel
