/*
 * Tests kernel/r_final.h, a fixed table of readings for a consonant followed by ร. IsRFinalPair
 * recognises the pair, and RFinalPhonetic and RFinalKana look up its two forms. Each of the eleven
 * letters is checked, then a sweep shows that no other letter has an entry.
 */
#include <gtest/gtest.h>

#include "kernel/r_final.h"
#include "text/text_file.h"

namespace quorvel {
namespace {

TEST(KernelRFinal, FixedReadingsOfAConsonantBeforeRo) {
  struct Case {
    char16_t c;
    const char16_t *phonetic, *katakana;
  };
  const Case cases[] = {
      {u'ก', u"kɔɔn", u"ゴォーン"},    {u'ข', u"khɔ̌ɔn", u"コォーン↗"},
      {u'จ', u"cɔɔn", u"ヂョォーン"},  {u'ช', u"chɔɔn", u"チョォーン"},
      {u'ด', u"dɔɔn", u"ドォーン"},    {u'ธ', u"thɔɔn", u"トォーン"},
      {u'บ', u"bɔɔn", u"ボォーン"},    {u'พ', u"phɔɔn", u"ポォーン"},
      {u'ศ', u"sɔ̌ɔn", u"ソォーン↗"},  {u'ส', u"sɔ̌ɔn", u"ソォーン↗"},
      {u'ฮ', u"ɔɔn", u"オォーン"},
  };
  for (const auto& c : cases) {
    const std::string label = TextToUtf8(Text(1, c.c));
    EXPECT_TRUE(IsRFinalPair(c.c, u'ร')) << label;
    EXPECT_FALSE(IsRFinalPair(c.c, u'ล')) << label;
    EXPECT_EQ(RFinalPhonetic(c.c), TextView(c.phonetic)) << label;
    EXPECT_EQ(RFinalKana(c.c), TextView(c.katakana)) << label;
  }
  // Every other letter has no fixed reading.
  int withReading = 0;
  // The sweep over ก to ฮ, 0x0E01 to 0x0E2E, must count exactly the eleven rows above, so adding a
  // table entry means adding a row here too.
  for (char16_t c = 0x0E01; c <= 0x0E2E; ++c) withReading += IsRFinalPair(c, u'ร') ? 1 : 0;
  EXPECT_EQ(withReading, 11);
  EXPECT_FALSE(IsRFinalPair(u'ค', u'ร'));
  EXPECT_TRUE(RFinalPhonetic(u'ค').empty());
  EXPECT_TRUE(RFinalKana(u'ร').empty());
}

}  // namespace
}  // namespace quorvel
