// The syllable table and its joined lines, the word lists and pre-segmentation,
// and ConvertThai from input to the five lines.
#include <gtest/gtest.h>

#include "pipeline/convert_thai.h"
#include "rules/syllable_table.h"
#include "text/text_file.h"
#include "pipeline/word_lists.h"
#include "pipeline_test_support.h"

namespace quorvel {
namespace {

using pipeline_test::Describe;
using pipeline_test::ExpectedRow;
using pipeline_test::TempFolder;
using pipeline_test::WriteUtf16Le;

SyllableTable TableOf(std::initializer_list<ExpectedRow> rows) {
  SyllableTable table;
  for (const ExpectedRow& r : rows) table.AddSyllable(r.rule, r.thai, r.phonetic, r.katakana);
  return table;
}

// RepeatLastSyllable and AppendToLastThai leave an empty table unchanged, because there is no last
// row to copy or extend.
TEST(SyllableTable, RepeatAndAppendActOnTheLastRowOnly) {
  SyllableTable table;
  table.RepeatLastSyllable(400);
  table.AppendToLastThai(u"ร์");
  EXPECT_TRUE(table.Empty());

  table.AddSyllable(201, u"ส", u"sa", u"サ");
  table.AddSyllable(97, u"จันท", u"P", u"K");
  // AppendToLastThai extends only the Thai cell of the last row, so rule 97 becomes จันทร์ while
  // its phonetic and katakana cells stay P and K.
  table.AppendToLastThai(u"ร์");
  table.AddSyllable(12, u"เด็ก", u"dèk", u"デック_");
  // RepeatLastSyllable adds a copy of the last row's three cells under the given rule number, 400
  // here, and leaves the copied row in place.
  table.RepeatLastSyllable(400);
  EXPECT_EQ(Describe(table), Describe(std::vector<ExpectedRow>{{201, u"ส", u"sa", u"サ"},
                                                               {97, u"จันทร์", u"P", u"K"},
                                                               {12, u"เด็ก", u"dèk", u"デック_"},
                                                               {400, u"เด็ก", u"dèk", u"デック_"}}));
}

// Each case gives one table and the three lines JoinColumn should build from it. A rule 201 row is
// tied to the next row with the separator argument, and other rows are set apart by one blank. A
// run of rule 0 single characters joins into one word. A single ASCII character is followed by two
// blanks.
TEST(SyllableTable, JoinsColumnsAsTheWindowShowsThem) {
  struct Case {
    const char* what;
    SyllableTable table;
    const char16_t *thai, *phonetic, *katakana;
  };
  const Case cases[] = {
      {"lone consonant tied to the next syllable",
       TableOf({{201, u"ส", u"sa", u"サ"}, {160, u"บาย", u"baay", u"バーイ"}}), u"ส_บาย",
       u"sa_baay", u"サバーイ"},
      {"syllables apart by one blank",
       TableOf({{166, u"ฉัน", u"P1", u"K1"}, {154, u"กิน", u"P2", u"K2"}}), u"ฉัน กิน", u"P1 P2",
       u"K1 K2"},
      {"a run of single ASCII characters is one word",
       TableOf({{154, u"S1", u"P1", u"K1"},
                {0, u"A", u"A", u"A"},
                {0, u"B", u"B", u"B"},
                {0, u"C", u"C", u"C"},
                {154, u"S2", u"P2", u"K2"}}),
       u"S1 ABC S2", u"P1 ABC P2", u"K1 ABC K2"},
      {"one ASCII character gets two blanks after it",
       TableOf({{154, u"S1", u"P1", u"K1"}, {0, u"A", u"A", u"A"}, {154, u"S2", u"P2", u"K2"}}),
       u"S1 A  S2", u"P1 A  P2", u"K1 A  K2"},
      {"the tilde's katakana cell is no ASCII",
       TableOf({{0, u"a", u"a", u"a"}, {0, u"b", u"b", u"b"}, {0, u"~", u"~", u"～"}}), u"ab~",
       u"ab~", u"ab ～"},
      {"a lone consonant at the end keeps its separator",
       TableOf({{154, u"กิน", u"kin", u"ギン"}, {201, u"ส", u"sa", u"サ"}}), u"กิน ส_", u"kin sa_",
       u"ギン サ"},
      {"rule -1 is no lone consonant",
       TableOf({{-1, u"า", u"า", u"า"}, {160, u"บาย", u"baay", u"バーイ"}}), u"า บาย", u"า baay",
       u"า バーイ"},
      {"empty table", SyllableTable(), u"", u"", u""},
  };
  // SCOPED_TRACE labels any failing comparison with the case's description, so one loop can cover
  // every case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TextToUtf8(JoinColumn(c.table, Column::Thai, u"_")), TextToUtf8(c.thai));
    EXPECT_EQ(TextToUtf8(JoinColumn(c.table, Column::Phonetic, u"_")), TextToUtf8(c.phonetic));
    // Katakana is joined with an empty separator, so ส and บาย give サバーイ. A trailing lone
    // consonant in that line also shows no mark, as in the ギン サ case.
    EXPECT_EQ(TextToUtf8(JoinColumn(c.table, Column::Katakana, u"")), TextToUtf8(c.katakana));
  }
}

// JoinRuleNumbers writes every row's rule with one blank between, including -1 and 0. An empty
// table gives an empty line. StripUnderbars removes each underscore and keeps the blanks.
TEST(SyllableTable, RuleLineAndUnderbars) {
  EXPECT_EQ(
      JoinRuleNumbers(TableOf({{-1, u"x", u"", u""}, {0, u"a", u"", u""}, {201, u"ส", u"", u""}})),
      u"-1 0 201");
  EXPECT_EQ(JoinRuleNumbers(SyllableTable()), u"");
  EXPECT_EQ(StripUnderbars(u"sa_baay ta_la_t"), u"sabaay talat");
}

TEST(ConvertThai, TrimsControlCharactersAndBlanks) {
  // Characters up to U+0020 are trimmed from both ends: tab, CR, LF, other control codes and the
  // blank. Blanks inside the text stay, and a text made only of such characters becomes empty.
  EXPECT_EQ(TrimControlAndBlanks(u"\t สบาย \r\n"), u"สบาย");
  EXPECT_EQ(TrimControlAndBlanks(u" \x01\x1F "), u"");
  EXPECT_EQ(TrimControlAndBlanks(u"a b"), u"a b");
  EXPECT_EQ(TrimControlAndBlanks(u"\u3000a"), u"\u3000a");  // only codes up to U+0020
}

// Both lists are marked present. The exception lines go through ExceptionList::FromLines, where a
// fourth field of 1 marks a row for pre-segmentation.
ThaiWordLists Lists(std::vector<Text> fixedCut, std::vector<Text> exceptionLines) {
  WordListFiles files;
  files.fixedCutPresent = true;
  files.fixedCutWords = std::move(fixedCut);
  files.exceptionPresent = true;
  files.exceptions = ExceptionList::FromLines(exceptionLines);
  return ThaiWordLists(std::move(files));
}

// PreSegment puts one blank on each side of every occurrence. It handles the fixed-cut words
// first, then the flagged exception rows, and keeps any blanks already in the text. For example,
// กินกิน gives " กิน  กิน ", with two blanks where the wrapped words meet.
TEST(PreSegment, WrapsEveryOccurrenceListByList) {
  struct Case {
    const char* what;
    ThaiWordLists lists;
    const char16_t *text, *expected;
  };
  // In the last case ข้าวผัด is wrapped first, giving "กิน ข้าวผัด ". Then ผัด is wrapped inside
  // it, giving "กิน ข้าว ผัด  ".
  const Case cases[] = {
      {"a cut-out word inside the text", Lists({u"กิน"}, {}), u"ฉันกินข้าว", u"ฉัน กิน ข้าว"},
      {"two adjacent occurrences", Lists({u"กิน"}, {}), u"กินกิน", u" กิน  กิน "},
      {"a word already set apart gets more blanks", Lists({u"กิน"}, {}), u"ฉัน กิน", u"ฉัน  กิน "},
      {"a line of blanks is searched for, blanks and all", Lists({u"  "}, {}), u"a  b", u"a    b"},
      {"only flagged exception rows cut", Lists({}, {u"กิน,kin,ギン,", u"ข้าว,khâaw,カーオ↘,1"}),
       u"กินข้าว", u"กิน ข้าว "},
      {"a later word cuts into an earlier one", Lists({u"ข้าวผัด"}, {u"ผัด,phàt,パッ_,1"}), u"กินข้าวผัด",
       u"กิน ข้าว ผัด  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TextToUtf8(c.lists.PreSegment(c.text)), TextToUtf8(c.expected));
  }
}

TEST(WordLists, LoadsBothListsAndKeepsTheirOrder) {
  TempFolder data;
  // special2.txt holds the fixed-cut words. Its empty line is dropped, but its line of two blanks
  // is kept as a word.
  WriteUtf16Le(data.Path() / "special2.txt", {u"ครับ", u"", u"  ", u"ค่ะ"});
  // special1A.txt holds the exception rows. Lines without exactly four fields are dropped, and
  // quoted fields may contain commas and blanks.
  WriteUtf16Le(data.Path() / "special1A.txt",
               {u"จริง,ciŋ,ヂング,", u"three,fields,only", u"ทราย,saay,サーイ,1", u"a,b,c,d,e", u"",
                u"\"a b\",\"x, y\",k,1"});
  // special1B.txt is written without the FF FE mark. It is read only when typeB is set.
  WriteUtf16Le(data.Path() / "special1B.txt", {u"ทราย,saai,サーイ,1"}, /*withMark=*/false);

  const ThaiWordListsLoad a = LoadThaiWordLists(data.Path(), ThaiOptions{});
  EXPECT_TRUE(a.warnings.empty());
  EXPECT_EQ(a.error, "");
  EXPECT_TRUE(a.lists.FixedCutPresent());
  EXPECT_EQ(a.lists.FixedCutWords(), (std::vector<Text>{u"ครับ", u"  ", u"ค่ะ"}));
  ASSERT_TRUE(a.lists.ExceptionPresent());
  const auto& rows = a.lists.Exceptions().Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].thai, u"จริง");
  EXPECT_FALSE(rows[0].preSplit);
  EXPECT_EQ(rows[1].phonetic, u"saay");
  EXPECT_TRUE(rows[1].preSplit);
  EXPECT_EQ(rows[2].thai, u"a b");
  EXPECT_EQ(rows[2].phonetic, u"x, y");

  // With typeB on, the exceptions come from special1B.txt alone, so its single row and its
  // phonetic saai replace the three rows of special1A.txt.
  ThaiOptions yoko;
  yoko.typeB = true;
  const ThaiWordListsLoad b = LoadThaiWordLists(data.Path(), yoko);
  ASSERT_EQ(b.lists.Exceptions().Rows().size(), 1u);
  EXPECT_EQ(b.lists.Exceptions().Rows()[0].phonetic, u"saai");  // file without mark
}

TEST(WordLists, MissingListsAreWarnedInTheWindowsOrder) {
  TempFolder data;
  // A folder that does not exist gives one warning per list, fixed-cut first. Neither list is
  // present, and there is no error.
  const ThaiWordListsLoad none = LoadThaiWordLists(data.Path() / "nothing", ThaiOptions{});
  EXPECT_EQ(none.warnings, (std::vector<Text>{kFixedCutMissingMessage, kExceptionMissingMessage}));
  EXPECT_FALSE(none.lists.FixedCutPresent());
  EXPECT_FALSE(none.lists.ExceptionPresent());
  EXPECT_EQ(none.error, "");

  // special1B.txt alone does not stand in for special1A.txt
  WriteUtf16Le(data.Path() / "special1B.txt", {u"ทราย,saai,サーイ,"});
  // With default options only special1A.txt counts, so a special1B.txt alone still leaves both
  // warnings.
  const ThaiWordListsLoad a = LoadThaiWordLists(data.Path(), ThaiOptions{});
  EXPECT_EQ(a.warnings, (std::vector<Text>{kFixedCutMissingMessage, kExceptionMissingMessage}));
}

TEST(WordLists, AListThatCannotBeReadIsAnErrorNamingIt) {
  TempFolder data;
  // A folder named special1A.txt cannot be read as a list. That is an error naming the file, not a
  // missing-file warning. No fixed-cut warning appears either, because special2.txt exists.
  std::filesystem::create_directories(data.Path() / "special1A.txt");  // a folder, not a file
  WriteUtf16Le(data.Path() / "special2.txt", {u"ครับ"});
  const ThaiWordListsLoad load = LoadThaiWordLists(data.Path(), ThaiOptions{});
  EXPECT_NE(load.error.find("special1A.txt"), std::string::npos) << load.error;
  EXPECT_FALSE(load.lists.ExceptionPresent());
  EXPECT_TRUE(load.warnings.empty());
}

// Without an exception list, the conversion stops after pre-segmentation. The other four lines
// stay empty, and the caller's rows table is emptied, so its rule 1 row is gone.
TEST(ConvertThai, WithoutExceptionFileOnlyThePreSegmentedText) {
  WordListFiles files;
  files.fixedCutPresent = true;
  files.fixedCutWords = {u"กิน"};
  const ThaiWordLists lists(std::move(files));
  SyllableTable rows;
  rows.AddSyllable(1, u"x", u"x", u"x");
  const ThaiConversion r = ConvertThaiWithRows(u"ฉันกินข้าว", lists, ThaiOptions{}, rows);
  EXPECT_EQ(r.presegmented, u"ฉัน กิน ข้าว");
  EXPECT_EQ(r.syllables + r.phonetic + r.katakana + r.rules, u"");
  EXPECT_TRUE(rows.Empty());
}

TEST(ConvertThai, FiveLinesEndToEnd) {
  struct Case {
    const char* what;
    const char16_t* input;
    bool keepBars;
    const char16_t *presegmented, *syllables, *phonetic, *katakana, *rules;
  };
  const Case cases[] = {
      {"lone consonant, bars removed", u"สบาย", false, u"สบาย", u"ส_บาย", u"sabaay", u"サバーイ",
       u"201 160"},
      {"lone consonant, bars kept", u"สบาย", true, u"สบาย", u"ส_บาย", u"sa_baay", u"サバーイ",
       u"201 160"},
      {"the abbreviation mark alone", u"ฯ", false, u"ฯ", u"", u"", u"", u""},
      {"cut-out and exception words in running text", u"ฉันกินข้าวทราย", false, u"ฉัน กิน ข้าวทราย",
       u"ฉัน กิน ข้าว ทราย", u"cha\u030Cn kin kha\u0302aw saay", u"チャン↗ ギン カーオ↘ サーイ",
       u"166 154 118 500"},
  };
  // The ทราย row has no pre-segmentation flag. It is therefore not cut in the presegmented line,
  // but it is still read as exception rule 500 in the syllables.
  const ThaiWordLists lists = Lists({u"กิน"}, {u"ทราย,saay,サーイ,"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ThaiOptions opts;
    opts.keepUnderbars = c.keepBars;
    // keepUnderbars only decides whether the phonetic line keeps its "_" ties. The syllables line
    // keeps ส_บาย either way, and katakana never has them.
    const ThaiConversion r = ConvertThai(c.input, lists, opts);
    EXPECT_EQ(TextToUtf8(r.presegmented), TextToUtf8(c.presegmented));
    EXPECT_EQ(TextToUtf8(r.syllables), TextToUtf8(c.syllables));
    EXPECT_EQ(TextToUtf8(r.phonetic), TextToUtf8(c.phonetic));
    EXPECT_EQ(TextToUtf8(r.katakana), TextToUtf8(c.katakana));
    EXPECT_EQ(TextToUtf8(r.rules), TextToUtf8(c.rules));
  }
}

// Each ConvertThai call starts with its own class carry. The lone ส (rule 201) would make a
// following น rising, yet a later นา still reads the mid-tone naa it reads on a first call.
TEST(ConvertThai, NothingCarriesOverFromOneConversionToTheNext) {
  const ThaiWordLists lists = Lists({}, {});
  const ThaiConversion fresh = ConvertThai(u"นา", lists, ThaiOptions{});
  // ends with a lone high-class consonant, which would make a following น rising
  const ThaiConversion lone = ConvertThai(u"ส", lists, ThaiOptions{});
  EXPECT_EQ(lone.rules, u"201");
  const ThaiConversion again = ConvertThai(u"นา", lists, ThaiOptions{});
  EXPECT_EQ(again.phonetic, fresh.phonetic);
  EXPECT_EQ(again.phonetic, u"naa");
}

}  // namespace
}  // namespace quorvel
