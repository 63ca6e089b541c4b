// The exception list: which lines are rows, which row matches where, and the
// option rewrites of its katakana.
#include "scanner/exception_match.h"

#include <gtest/gtest.h>

#include "text/text_file.h"

namespace quorvel {
namespace {

// One table row for the match test below: the list lines, the padded text, and the expected length
// and phonetic.
struct MatchCase {
  const char* what;
  std::vector<Text> lines;
  const char16_t* text;  // padded as the scanner pads it; the match is tried at position 2
  long length;           // 0: no match
  const char16_t* phonetic;
};

// With one leading blank, position 2 is the first letter, so positions count from 1. A row matches
// only when its word is followed by a syllable break: another consonant or the end of the text
// counts, but a tone mark, a vowel sign or ็ does not. Among rows that fit, the first in file
// order wins even when it is shorter; in " ก่า " the row กา fails at ่ and ก่า matches with length
// 3.
TEST(ExceptionMatch, FirstRowInFileOrderFollowedByASyllableBreak) {
  const MatchCase cases[] = {
      {"a word and its own prefix: the first in the file wins, though shorter",
       {u"กา,kaa,ガー,", u"กาแฟ,kaafɛɛ,ガーフェー,"},
       u" กาแฟ  ",
       2,
       u"kaa"},
      {"the same two rows the other way round",
       {u"กาแฟ,kaafɛɛ,ガーフェー,", u"กา,kaa,ガー,"},
       u" กาแฟ  ",
       4,
       u"kaafɛɛ"},
      {"followed by a tone mark", {u"กา,kaa,ガー,"}, u" กา่  ", 0, u""},
      {"followed by a vowel sign", {u"กา,kaa,ガー,"}, u" กาา  ", 0, u""},
      {"followed by ็", {u"ก,k,ク,"}, u" ก็  ", 0, u""},
      {"followed by another consonant", {u"กา,kaa,ガー,"}, u" กาก  ", 2, u"kaa"},
      {"at the end of the text", {u"กา,kaa,ガー,"}, u" กา", 2, u"kaa"},
      {"the first row of the letter whose letters fit",
       {u"กา,kaa,ガー,", u"ขา,khǎa,カー↗,", u"ก่า,kàa,ガー_,"},
       u" ก่า ",
       3,
       u"kàa"},
      {"no row starts here", {u"ขา,khǎa,カー↗,"}, u" กา  ", 0, u""},
      {"longer than the rest of the text", {u"กาแฟ,kaafɛɛ,ガーフェー,"}, u" กาแ", 0, u""},
      {"three and five fields and an empty line are no rows",
       {u"กา,kaa,ガー", u"กา,kaa,ガー,,", u""},
       u" กา  ",
       0,
       u""},
      {"a quoted word may hold a blank",
       {u"\"กา แฟ\",\"kaa fɛɛ\",ガー,"},
       u" กา แฟ ",
       5,
       u"kaa fɛɛ"},
      {"an empty word ends the search with no match",
       {u",x,y,", u"กา,kaa,ガー,"},
       u" กา  ",
       0,
       u""},
      {"an empty word after the matching row changes nothing",
       {u"กา,kaa,ガー,", u",x,y,"},
       u" กา  ",
       2,
       u"kaa"},
      {"an empty word does not stop the search before a following sign",
       {u",x,y,", u"า,aa,アー,"},
       u" า  ",
       1,
       u"aa"},
  };
  // Each case builds a fresh list and matches with default options.
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ExceptionList list = ExceptionList::FromLines(c.lines);
    const ExceptionHit hit = ExceptionMatch(list, c.text, 2, ThaiOptions{});
    EXPECT_EQ(hit.length, c.length);
    EXPECT_EQ(TextToUtf8(hit.phonetic), TextToUtf8(c.phonetic));
    // A miss leaves thai and katakana empty; a hit's thai is exactly as long as the matched
    // length.
    if (c.length == 0) {
      EXPECT_TRUE(hit.thai.empty() && hit.Katakana().empty());
    } else {
      EXPECT_EQ(hit.thai.size(), static_cast<size_t>(c.length));
    }
  }
}

// Of the five lines, "x,y" and the five-field line are dropped, leaving 3 rows; blanks around
// fields are trimmed (" サーイ " gives サーイ), and only the exact field "1" sets preSplit, so "01" does
// not.
TEST(ExceptionList, RowsAreLinesOfExactlyFourFields) {
  const ExceptionList list = ExceptionList::FromLines(
      {u"จริง,ciŋ,ヂング,", u"x,y", u"ทราย , saay , サーイ , 1", u"a,b,c,01", u"a,b,c,d,e"});
  ASSERT_EQ(list.Rows().size(), 3u);
  EXPECT_EQ(list.Rows()[0].thai, u"จริง");
  EXPECT_FALSE(list.Rows()[0].preSplit);
  EXPECT_EQ(list.Rows()[1].katakana, u"サーイ");
  EXPECT_TRUE(list.Rows()[1].preSplit);
  EXPECT_FALSE(list.Rows()[2].preSplit);  // only "1" flags a row
}

// The katakana is rewritten by the options while the phonetic keeps its combining mark U+030C;
// with only the two final options set, ラングパーック_ becomes ランパーク_ and its "_" stays.
TEST(ExceptionMatch, KatakanaFollowsTheOptionsAndPhoneticKeepsItsMarks) {
  const ExceptionList list = ExceptionList::FromLines(
      {u"มาไกล,\"ma\u030Caa klai\",\"マー↗ グライ_\",", u"ลังปาก,\"laŋ pàak\",ラングパーック_,"});
  ThaiOptions noArrow;
  noArrow.toneArrows = false;
  ExceptionHit hit = ExceptionMatch(list, u" มาไกล  ", 2, noArrow);
  EXPECT_EQ(hit.Katakana(), u"マー グライ");
  EXPECT_EQ(hit.phonetic, u"ma\u030Caa klai");

  ThaiOptions both;
  both.ngFinalAsN = true;
  both.shortStopKana = true;
  hit = ExceptionMatch(list, u" ลังปาก  ", 2, both);
  EXPECT_EQ(hit.Katakana(), u"ランパーク_");
}

// With nFlg, each final ング becomes ン (ングンング gives ンンン), while the whole word ングン becomes グン; with
// tsuFlg, ーック and ーップ lose their ッ, but a word ending in ッ keeps it.
TEST(ExceptionMatch, AdjustKanaFinalsAndStripToneArrows) {
  struct Case {
    const char16_t* kana;
    bool nFlg, tsuFlg;
    const char16_t* expected;
  };
  const Case cases[] = {
      {u"ングン", true, false, u"グン"},       {u"ングン", false, false, u"ングン"},
      {u"ラング", true, false, u"ラン"},       {u"ラング", false, false, u"ラング"},
      {u"ングンング", true, false, u"ンンン"},  // only the whole word ングン is special
      {u"パーック", false, true, u"パーク"},   {u"ループ ラーップ", false, true, u"ループ ラープ"},
      {u"ターッ", false, true, u"ターッ"},     {u"パーック", false, false, u"パーック"},
  };
  // Each case starts from default options and sets only the two flags.
  for (const Case& c : cases) {
    ThaiOptions opts;
    opts.ngFinalAsN = c.nFlg;
    opts.shortStopKana = c.tsuFlg;
    EXPECT_EQ(TextToUtf8(AdjustKanaFinals(c.kana, opts)), TextToUtf8(c.expected))
        << TextToUtf8(c.kana);
  }
  // Every tone mark (↗, _, ↘, ¯) is removed, and the blanks between words stay.
  EXPECT_EQ(StripToneArrows(u"マー↗ ガイ_ ナー↘ ロォーイ¯"), u"マー ガイ ナー ロォーイ");
}

}  // namespace
}  // namespace quorvel
