/*
 * Tests kernel/numerals.h, which turns a run of Thai digits in a text into reading cells in three
 * forms: Thai words, phonetic text, and katakana with tone signs. DigitRunLength measures a run
 * and ThaiDigitReading gives the word for one digit in its place. ReadThaiNumber combines them
 * over a run, consuming it whole but filling cells only when it is one to four digits long.
 * Positions are 1-based, and the options apply to numbers as to ordinary syllables.
 */
#include <gtest/gtest.h>

#include "kernel/numerals.h"
#include "text/text_file.h"

namespace quorvel {
namespace {

// The count from 1-based position p is capped at 7, so a nine-digit run read from 1 gives 7 and
// read again from 8 gives the remaining 2. ASCII digits, a position past the end and position 0
// all give 0.
TEST(KernelNumerals, DigitRunLengthStopsAtSeven) {
  struct Case {
    const char16_t* text;
    long p;
    int length;
  };
  const Case cases[] = {
      {u"๕", 1, 1},         {u"๕ ", 1, 1},        {u"ก๒๑ก", 2, 2},      {u"๑๒๓๔๕", 1, 5},
      {u"๑๒๓๔๕๖๗๘๙", 1, 7}, {u"๑๒๓๔๕๖๗๘๙", 8, 2}, {u"123", 1, 0},      {u"๕", 2, 0},
      {u"๕", 0, 0},         {u"", 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DigitRunLength(c.text, c.p), c.length) << TextToUtf8(c.text) << " at " << c.p;
}

TEST(KernelNumerals, DigitReadingsByPlace) {
  struct Case {
    bool multi, tens, tail, alone;
    char16_t digit;
    const char16_t *thai, *phonetic, *katakana;
  };
  // The rows show that ๐ reads only when alone. ๑ with just the tail flag gives เอ็ด, but with
  // multi, tens and tail all set it gives nothing, while ๒ gives ยี่ and ๔ keeps สี่. A non-Thai
  // digit returns itself as the Thai text, with empty phonetic and katakana.
  const Case cases[] = {
      {false, false, false, true, u'๐', u"๐", u"sǔun", u"スーン↗"},
      {true, false, false, false, u'๐', u"", u"", u""},
      {false, false, true, false, u'๐', u"", u"", u""},
      {false, false, false, true, u'๑', u"หนึ่ง", u"nɯ̀ŋ", u"ヌング_"},
      {true, false, false, false, u'๑', u"หนึ่ง", u"nɯ̀ŋ", u"ヌング_"},
      {true, true, true, false, u'๑', u"", u"", u""},
      {false, false, true, false, u'๑', u"เอ็ด", u"ʔèt", u"エッ_"},
      {true, true, true, false, u'๒', u"ยี่", u"yîi", u"イー↘"},
      {false, false, true, false, u'๒', u"สอง", u"sɔ̌ɔŋ", u"ソォーング↗"},
      {false, false, false, true, u'๓', u"สาม", u"sǎam", u"サーム↗"},
      {true, true, true, false, u'๔', u"สี่", u"sìi", u"スィー_"},
      {false, false, false, true, u'๕', u"ห้า", u"hâa", u"ハー↘"},
      {false, false, false, true, u'๖', u"หก", u"hòk", u"ホック_"},
      {false, false, false, true, u'๗', u"เจ็ด", u"cèt", u"ヂェッ_"},
      {false, false, false, true, u'๘', u"แปด", u"pɛ̀ɛt", u"ペェーッ_"},
      {false, false, false, true, u'๙', u"เก้า", u"kâw", u"ガオ↘"},
      {false, false, false, true, u'5', u"5", u"", u""},
  };
  for (const auto& c : cases) {
    const DigitReading r = ThaiDigitReading(c.multi, c.tens, c.tail, c.alone, c.digit);
    const std::string label = TextToUtf8(Text(1, c.digit));
    EXPECT_EQ(r.thai, Text(c.thai)) << label;
    EXPECT_EQ(r.phonetic, Text(c.phonetic)) << label;
    EXPECT_EQ(r.katakana, Text(c.katakana)) << label;
  }
}

// Phonetic strings are written with combining diacritics after the vowel.
struct NumberCase {
  const char16_t* digits;
  const char16_t *thai, *phonetic, *katakana;  // nullptr: thai only checked
};

// The plain readings: final ng as ング, A type, arrows kept.
constexpr ThaiOptions kPlain{.ngFinalAsN = false};

TEST(KernelNumerals, ReadsRunsOfOneToFourDigits) {
  // The expected strings keep every space the reader emits, even around empty words. ๑๐ reads as "
  // สิบ " and ๑๑๕ has two spaces after ร้อย, so any change in spacing shows up here. A leading ๐
  // still yields its place word, as ๐๐๐ gives " ร้อย ".
  const NumberCase cases[] = {
      {u"๕", u"ห้า", u"hâa", u"ハー↘"},
      {u"๐", u"๐", u"sǔun", u"スーン↗"},
      {u"๒๑", u"ยี่ สิบ เอ็ด", u"yîi sìp ʔèt", u"イー↘ スィップ_ エッ_"},
      {u"๑๐", u" สิบ ", u" sìp ", u" スィップ_ "},
      {u"๑๑", u" สิบ เอ็ด", nullptr, nullptr},
      {u"๐๗", u" สิบ เจ็ด", nullptr, nullptr},
      {u"๑๐๐", u"หนึ่ง ร้อย ", u"nɯ̀ŋ rɔ́ɔy ", u"ヌング_ ロォーイ¯ "},
      {u"๑๑๕", u"หนึ่ง ร้อย  สิบ ห้า", nullptr, nullptr},
      {u"๑๐๑", u"หนึ่ง ร้อย เอ็ด", nullptr, nullptr},
      {u"๒๒๒", u"สอง ร้อย ยี่ สิบ สอง", nullptr, nullptr},
      {u"๐๐๐", u" ร้อย ", nullptr, nullptr},
      {u"๒๐๐๕", u"สอง พัน ห้า", u"sɔ̌ɔŋ phan hâa", u"ソォーング↗ パン ハー↘"},
      {u"๓๐๕๐", u"สาม พัน ห้า สิบ ", nullptr, nullptr},
      {u"๑๙๙๙", u"หนึ่ง พัน เก้า ร้อย เก้า สิบ เก้า", nullptr, nullptr},
      {u"๑๑๑๑", u"หนึ่ง พัน หนึ่ง ร้อย  สิบ เอ็ด", nullptr, nullptr},
      {u"๐๐๐๐", u" พัน ", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    // Two trailing spaces end the run before the text ends, and reading starts at 1-based position
    // 1.
    const Text text = Text(c.digits) + u"  ";
    const NumberReading r = ReadThaiNumber(text, 1, kPlain);
    const std::string label = TextToUtf8(c.digits);
    EXPECT_EQ(r.length, static_cast<int>(Text(c.digits).size())) << label;
    EXPECT_TRUE(r.hasRow) << label;
    EXPECT_EQ(r.cells.thai, Text(c.thai)) << label;
    if (c.phonetic != nullptr) {
      EXPECT_EQ(r.cells.phonetic, Text(c.phonetic)) << label;
    }
    if (c.katakana != nullptr) {
      EXPECT_EQ(r.cells.katakana, Text(c.katakana)) << label;
    }
  }
}

TEST(KernelNumerals, LongRunsGiveNoRow) {
  const Text text = u"ก๑๒๓๔๕ ๑๒๓๔๕๖๗๘๙ ";
  // The five-digit run starts at position 2, after ก, and is consumed with no row and no cells.
  const NumberReading five = ReadThaiNumber(text, 2, ThaiOptions{});
  EXPECT_EQ(five.length, 5);
  EXPECT_FALSE(five.hasRow);
  EXPECT_TRUE(five.cells.thai.empty());
  // Nine digits: seven are skipped, the last two read as a number.
  const NumberReading seven = ReadThaiNumber(text, 8, ThaiOptions{});
  EXPECT_EQ(seven.length, 7);
  EXPECT_FALSE(seven.hasRow);
  // Position 15 is 8 + 7, the first digit left over from the nine-digit run, where ๘๙ is read as a
  // normal two-digit number.
  const NumberReading rest = ReadThaiNumber(text, 15, ThaiOptions{});
  EXPECT_EQ(rest.length, 2);
  EXPECT_TRUE(rest.hasRow);
  EXPECT_EQ(rest.cells.thai, Text(u"แปด สิบ เก้า"));
  // Not a Thai digit.
  const NumberReading none = ReadThaiNumber(u"12", 1, ThaiOptions{});
  EXPECT_EQ(none.length, 0);
  EXPECT_FALSE(none.hasRow);
}

// A mended fault: numbers used to keep ング, their arrows and ɯ whatever the
// boxes said. Each option now acts on them as on any other syllable.
TEST(KernelNumerals, NumbersFollowEachOption) {
  struct Case {
    const char* name;
    ThaiOptions opts;
    const char16_t *phonetic, *katakana;
  };
  // The Thai cell never changes across these rows. ngFinalAsN turns katakana ング into ン, and
  // toneArrows off removes the arrows. typeB changes only the phonetic cell, turning ɯ into ʉ and
  // the y and w finals into i and o. shortStopKana leaves ホック and スィップ as they are.
  const Case cases[] = {
      {"plain", kPlain, u"sɔ̌ɔŋ phan nɯ̀ŋ rɔ́ɔy ho\u0300k si\u0300p ka\u0302w",
       u"ソォーング↗ パン ヌング_ ロォーイ¯ ホック_ スィップ_ ガオ↘"},
      {"ng as ン",
       {.ngFinalAsN = true},
       u"sɔ̌ɔŋ phan nɯ̀ŋ rɔ́ɔy ho\u0300k si\u0300p ka\u0302w",
       u"ソォーン↗ パン ヌン_ ロォーイ¯ ホック_ スィップ_ ガオ↘"},
      {"no arrows",
       {.ngFinalAsN = false, .toneArrows = false},
       u"sɔ̌ɔŋ phan nɯ̀ŋ rɔ́ɔy ho\u0300k si\u0300p ka\u0302w",
       u"ソォーング パン ヌング ロォーイ ホック スィップ ガオ"},
      {"B type",
       {.ngFinalAsN = false, .typeB = true},
       u"sɔ̌ɔŋ phan nʉ̀ŋ rɔ́ɔi ho\u0300k si\u0300p ka\u0302o",
       u"ソォーング↗ パン ヌング_ ロォーイ¯ ホック_ スィップ_ ガオ↘"},
      {"all four",
       {.ngFinalAsN = true, .toneArrows = false, .typeB = true, .shortStopKana = true},
       u"sɔ̌ɔŋ phan nʉ̀ŋ rɔ́ɔi ho\u0300k si\u0300p ka\u0302o",
       u"ソォーン パン ヌン ロォーイ ホック スィップ ガオ"},
  };
  for (const auto& c : cases) {
    const NumberReading r = ReadThaiNumber(u"๒๑๖๙ ", 1, c.opts);
    EXPECT_EQ(r.cells.thai, Text(u"สอง พัน หนึ่ง ร้อย หก สิบ เก้า")) << c.name;
    EXPECT_EQ(r.cells.phonetic, Text(c.phonetic)) << c.name;
    EXPECT_EQ(r.cells.katakana, Text(c.katakana)) << c.name;
  }
  // One digit alone, as the scanner reads ๒ between words.
  const NumberReading two = ReadThaiNumber(u"๒ ", 1, {.ngFinalAsN = true, .toneArrows = false});
  EXPECT_EQ(two.cells.katakana, Text(u"ソォーン"));
}

}  // namespace
}  // namespace quorvel
