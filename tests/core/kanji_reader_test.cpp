// The kanji path without MeCab: the two name lists as files, the reader with
// its list and a scripted analyser (word breaks, names written without a
// space, what nothing reads), and the Thai spellings in the proper-noun
// questions.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "japanese/kanji_step.h"
#include "japanese_fixture.h"
#include "text/text_file.h"

namespace quorvel {
namespace {

using testing::JdataFolder;
using K = MorphemeKind;

// An analyser that knows a few texts by heart and takes anything else as one
// unknown word (no reading).
class ScriptedAnalyzer : public MorphAnalyzer {
 public:
  std::map<Text, std::vector<Morpheme>> analyses;
  std::map<Text, std::vector<Morpheme>> names;  // what AnalyzeName gives, when different
  mutable std::vector<Text> asked;

  std::vector<Morpheme> Analyze(TextView text) const override {
    asked.emplace_back(text);
    const auto it = analyses.find(Text(text));
    if (it != analyses.end()) return it->second;
    return {{Text(text), u"", K::Noun}};
  }
  std::vector<Morpheme> AnalyzeName(TextView text, bool afterSurname) const override {
    const auto it = names.find(Text(text));
    if (it == names.end()) return Analyze(text);
    asked.emplace_back(text);
    std::vector<Morpheme> morphemes = it->second;
    if (afterSurname)
      for (Morpheme& m : morphemes) m.kind = K::GivenName;
    return morphemes;
  }
};

ReadingList List(std::u16string_view text) {
  auto parsed = ParseReadingList(text, "test");
  EXPECT_TRUE(parsed.warnings.empty()) << parsed.warnings.front();
  return std::move(parsed.rows);
}

std::string Unread(const KanjiReading& r) {
  std::string s;
  for (const UnreadPiece& p : r.unread)
    s += std::to_string(p.position) + ":" + TextToUtf8(p.text) + " ";
  return s;
}

TEST(ReadingListFile, RowsTagsRemarksAndWarningsNamingTheLine) {
  const auto parsed = ParseReadingList(
      u"# remark\n"
      u"東京\tとうきょう\n"
      u"\n"
      u"  # indented remark\n"
      u"晋三\tしんぞう\t名\n"
      u"安倍 \t あべ\t姓\r\n"  // blanks around a field are not part of it
      u"東京\tひがしきょう\n"  // a second row for the same written form: the first wins
      u"北\n"                  // 1 field
      u"北\tきた\t名\tx\n"     // 4 fields
      u"\tから\n"              // empty written form
      u"南\tminami\n"          // not kana
      u"西\tにし\t人\n"        // unknown tag
      u"東京都\tとうきょうと\n",
      "kanji_readings.txt");
  ASSERT_EQ(parsed.warnings.size(), 5u);
  EXPECT_EQ(parsed.warnings[0].rfind("kanji_readings.txt:8: ", 0), 0u) << parsed.warnings[0];
  EXPECT_NE(parsed.warnings[3].find("\"minami\" is not hiragana or katakana"), std::string::npos);
  EXPECT_EQ(parsed.warnings[4].rfind("kanji_readings.txt:12: ", 0), 0u);
  const ReadingList& list = parsed.rows;
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list.entries()[1].part, NamePart::GivenName);
  EXPECT_EQ(list.entries()[2].written, u"安倍");
  EXPECT_EQ(list.entries()[2].reading, u"あべ");
  EXPECT_EQ(list.entries()[2].part, NamePart::Surname);
  // longest written form first; of equal ones the first in the file
  EXPECT_EQ(list.LongestAt(u"東京都庁", 0)->reading, u"とうきょうと");
  EXPECT_EQ(list.LongestAt(u"東京湾", 0)->reading, u"とうきょう");
  EXPECT_EQ(list.LongestAt(u"東京", 1), nullptr);
  EXPECT_EQ(list.LongestAt(u"東京", 2), nullptr);
}

TEST(ReadingListFile, DecodedLikeTheOtherTablesAndMissingIsEmpty) {
  JdataFolder folder;
  EXPECT_EQ(LoadReadingList(folder.Path("kanji_readings.txt")).state, FileState::Missing);
  folder.Write("kanji_readings.txt", u"熊本\tくまもと\n");
  const auto utf8 = LoadReadingList(folder.Path("kanji_readings.txt"));
  EXPECT_EQ(utf8.state, FileState::Ok);
  ASSERT_EQ(utf8.list.size(), 1u);
  // UTF-16LE with its mark reads the same
  const std::string body =
      "\xFF\xFE" + std::string("\x8A\x71\x2C\x67\x09\x00\x4F\x30\x7E\x30\x82\x30\x68\x30", 14);
  folder.WriteBytes("kanji_readings.txt", body);
  const auto utf16 = LoadReadingList(folder.Path("kanji_readings.txt"));
  ASSERT_EQ(utf16.list.size(), 1u);
  EXPECT_EQ(utf16.list.entries()[0].reading, u"くまもと");
  folder.MakeUnreadable("kanji_readings.txt");
  const auto broken = LoadReadingList(folder.Path("kanji_readings.txt"));
  EXPECT_EQ(broken.state, FileState::Unreadable);
  EXPECT_NE(broken.error.find("kanji_readings.txt"), std::string::npos) << broken.error;
}

TEST(KanjiReader, TextWithoutKanjiIsReturnedAsItIs) {
  ScriptedAnalyzer analyzer;
  const KanjiReader reader(
      List(u"東京\tとうきょう\n"),
      std::shared_ptr<const MorphAnalyzer>(&analyzer, [](const MorphAnalyzer*) {}));
  for (const std::u16string_view text :
       {u"", u"くまもと", u"トウキョウ　タワー", u"たなか ひろし", u"ＡＢＣ★かな", u"ー"}) {
    const KanjiReading r = reader.Read(text);
    EXPECT_EQ(r.kana, text) << TextToUtf8(text);
    EXPECT_TRUE(r.unread.empty()) << TextToUtf8(text);
  }
  EXPECT_TRUE(analyzer.asked.empty());
  EXPECT_FALSE(HoldsKanji(u"カタカナ ひらがな ABC ①"));
  EXPECT_TRUE(HoldsKanji(u"佐々木"));
  EXPECT_TRUE(HoldsKanji(u"\xD842\xDFB7"));  // 𠮷, outside the BMP
}

// The list first, longest match, then the analyser for what is between; the
// pieces joined with the word breaks of the reading.
TEST(KanjiReader, ListBeforeAnalyserAndWordBreaks) {
  auto analyzer = std::make_shared<ScriptedAnalyzer>();
  analyzer->analyses[u"に行きます"] = {
      {u"に", u"ニ", K::Particle}, {u"行き", u"イキ", K::Other}, {u"ます", u"マス", K::Auxiliary}};
  analyzer->analyses[u"安倍"] = {{u"安倍", u"アベ", K::Surname}};
  analyzer->analyses[u"私は学生です"] = {{u"私", u"ワタシ", K::Noun},
                                         {u"は", u"ハ", K::Particle},
                                         {u"学生", u"ガクセイ", K::Noun},
                                         {u"です", u"デス", K::Auxiliary}};
  analyzer->analyses[u"お台場"] = {{u"お", u"オ", K::Prefix}, {u"台場", u"ダイバ", K::Noun}};
  analyzer->analyses[u"東京、"] = {{u"東京", u"トウキョウ", K::Noun}, {u"、", u"", K::Symbol}};
  const KanjiReader reader(List(u"東京\tとうきょう\n東京都\tとうきょうと\n晋三\tしんぞう\t名\n"),
                           analyzer);
  struct Case {
    std::u16string_view text, kana;
  } cases[] = {
      {u"東京都に行きます", u"とうきょうと　に　いきます"},
      {u"安倍晋三", u"あべ　しんぞう"},  // analyser's surname, list's given name
      {u"私は学生です", u"わたし　は　がくせい　です"},
      {u"お台場", u"おだいば"},
      {u"東京 タワー", u"とうきょう タワー"},  // the input's own spaces stay
      {u"ニュー東京", u"ニューとうきょう"},    // kana stay as typed
  };
  for (const Case& c : cases) {
    const KanjiReading r = reader.Read(c.text);
    EXPECT_EQ(TextToUtf8(r.kana), TextToUtf8(c.kana)) << TextToUtf8(c.text);
    EXPECT_TRUE(r.unread.empty()) << TextToUtf8(c.text) << ": " << Unread(r);
  }
  // the analyser saw only what the list did not cover
  for (const Text& asked : analyzer->asked) EXPECT_EQ(asked.find(u"東京"), Text::npos);
}

TEST(KanjiReader, FullNamesWrittenWithoutASpace) {
  auto analyzer = std::make_shared<ScriptedAnalyzer>();
  analyzer->analyses[u"健康"] = {{u"健康", u"ケンコウ", K::Noun}};
  analyzer->analyses[u"花子"] = {{u"花子", u"ハナゴ", K::Noun}};
  analyzer->names[u"花子"] = {{u"花子", u"ハナコ", K::GivenName}};
  analyzer->analyses[u"太郎"] = {{u"太郎", u"タロウ", K::Noun}};
  const KanjiReader reader(List(u"佐藤\tさとう\t姓\n山田\tやまだ\t姓\n健\tたける\t名\n"
                                u"菅義偉\tすが　よしひで\n"),
                           analyzer);
  struct Case {
    std::u16string_view text, kana;
  } cases[] = {
      {u"佐藤健", u"さとう　たける"},    // a given name of one kanji after a listed surname
      {u"健康", u"けんこう"},            // ... and nowhere else
      {u"山田花子", u"やまだ　はなこ"},  // the analyser asked for a given name
      {u"山田太郎", u"やまだ　たろう"},  // kanji after a surname are the given name
      {u"菅義偉", u"すが　よしひで"},    // a full name as one row
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextToUtf8(reader.Read(c.text).kana), TextToUtf8(c.kana)) << TextToUtf8(c.text);
}

// Whatever nothing reads stays where it was and is reported with its 0-based
// position, stretches that touch as one piece.
TEST(KanjiReader, WhatNothingReadsIsKeptAndReported) {
  auto analyzer = std::make_shared<ScriptedAnalyzer>();
  analyzer->analyses[u"東京★Ａ"] = {
      {u"東京", u"トウキョウ", K::Noun}, {u"★", u"", K::Symbol}, {u"Ａ", u"エー", K::Symbol}};
  analyzer->analyses[u"齉と東京"] = {
      {u"齉", u"", K::Noun}, {u"と", u"ト", K::Particle}, {u"東京", u"トウキョウ", K::Noun}};
  analyzer->analyses[u"3月"] = {{u"3", u"サン", K::Noun}, {u"月", u"ガツ", K::Noun}};
  // surfaces that do not give the text back: taken as if there were no analyser
  analyzer->analyses[u"京都"] = {{u"京", u"キョウ", K::Noun}};
  const KanjiReader withAnalyzer(List(u""), analyzer);
  const KanjiReader listOnly(List(u"熊本\tくまもと\n"), nullptr);
  struct Case {
    const KanjiReader* reader;
    std::u16string_view text, kana;
    std::string unread;
  } cases[] = {
      {&withAnalyzer, u"東京★Ａ", u"とうきょう　★Ａ", "2:★Ａ "},
      {&withAnalyzer, u"齉と東京", u"齉　と　とうきょう", "0:齉 "},
      {&withAnalyzer, u"3月", u"さんがつ", ""},
      {&withAnalyzer, u"京都", u"京都", "0:京都 "},
      {&listOnly, u"熊本に行く", u"くまもとに行く", "3:行 "},
      {&listOnly, u"熊本「阿蘇」", u"くまもと「阿蘇」", "2:「阿蘇」 "},
      {&listOnly, u"a\xD842\xDFB7野家", u"a\xD842\xDFB7野家", "0:a𠮷野家 "},
      {&listOnly, u"熊本、くまもと。", u"くまもと、くまもと。", ""},
  };
  for (const Case& c : cases) {
    const KanjiReading r = c.reader->Read(c.text);
    EXPECT_EQ(TextToUtf8(r.kana), TextToUtf8(c.kana)) << TextToUtf8(c.text);
    EXPECT_EQ(Unread(r), c.unread) << TextToUtf8(c.text);
  }
  EXPECT_EQ(DescribeUnread({2, u"★Ａ"}),
            "「★Ａ」 at 2 (U+2605 BLACK STAR, U+FF21 FULLWIDTH LATIN CAPITAL LETTER A)");
}

// A line of a megabyte reaches the analyser in bounded stretches, cut after a
// sentence mark where there is one; the message about a long unread piece is cut.
TEST(KanjiReader, LongTextInBoundedStretchesAndShortMessages) {
  auto analyzer = std::make_shared<ScriptedAnalyzer>();
  const KanjiReader reader(List(u""), analyzer);
  Text text;
  for (int i = 0; i < 3000; ++i) text += u"漢字。";
  text += Text(5000, u'齉');
  const KanjiReading r = reader.Read(text);
  size_t analysed = 0;
  for (const Text& stretch : analyzer->asked) {
    EXPECT_LE(stretch.size(), 2048u);
    analysed += stretch.size();
  }
  EXPECT_EQ(analysed, text.size());
  EXPECT_EQ(analyzer->asked.front().back(), u'。');
  EXPECT_EQ(r.kana, text);  // the scripted analyser knows none of it
  ASSERT_FALSE(r.unread.empty());
  const std::string message = DescribeUnread(r.unread.back());
  EXPECT_LT(message.size(), 600u) << message;
  // nothing was read, and what touches is one piece
  EXPECT_NE(message.find("…」 at 0 (U+6F22"), std::string::npos) << message;
  EXPECT_NE(message.find("14000 code units in all"), std::string::npos) << message;
}

TEST(ThaiSpellingsFile, RowsAndWarnings) {
  const auto parsed = ParseThaiSpellings(
      u"# "
      u"remark\nとうきょう\tโตเกียว\n東京タワー\tโตเกียวทาวเวอร์\nおおさか\n\tไทย\nきょうと\tเกียวโต\tx"
      u"\n",
      "thai_spellings.txt");
  ASSERT_EQ(parsed.rows.size(), 2u);
  EXPECT_EQ(parsed.rows[1].written, u"東京タワー");
  ASSERT_EQ(parsed.warnings.size(), 3u);
  EXPECT_EQ(parsed.warnings[0].rfind("thai_spellings.txt:4: ", 0), 0u) << parsed.warnings[0];
}

TEST(ThaiSpellings, JoinTheProperNounQuestions) {
  const KanjiReader reader(List(u"天麩羅\tてんぷら\n安倍晋三\tあべ　しんぞう\n"), nullptr);
  ProperNounTable nouns = {{u"おおさか", u"$OSAKA$", u"โอซากะ", u"地名の大阪ですか？"}};
  AddThaiSpellings(nouns,
                   {{u"おおさか", u"โอซาก้า"},  // n_special.txt has it: not asked twice
                    {u"天麩羅", u"เทมปุระ"},    // kanji: asked by its reading
                    {u"安倍晋三", u"ชินโซ อาเบะ"},
                    {u"謎", u"ปริศนา"},  // a kanji nothing reads: left out
                    {u"すし", u"ซูชิ"}},
                   reader);
  std::vector<std::string> kana;
  for (const ProperNoun& n : nouns) kana.push_back(TextToUtf8(n.kana));
  // after n_special.txt's rows, shorter names first so a longer one wins
  EXPECT_EQ(kana, (std::vector<std::string>{"おおさか", "すし", "スシ", "てんぷら", "テンプラ",
                                            "あべしんぞう", "アベシンゾウ", "あべ　しんぞう",
                                            "アベ　シンゾウ"}));
  const ProperNoun& tempura = nouns[3];
  EXPECT_EQ(tempura.token, u"$TH1$");
  EXPECT_EQ(tempura.thai, u"เทมปุระ");
  EXPECT_EQ(tempura.tail, u"「เทมปุระ」とタイ語で書き慣わされた名前ですか？");
  EXPECT_EQ(nouns[4].token, u"$TH1$");
}

// The window's steps on files: the reading, then 変換1 with the spelling
// option's names asked about only when the option is on.
TEST(KanjiStep, ReadingThenProperNounQuestionsWithTheOption) {
  JdataFolder folder;
  folder.Write("kana_rome.txt", u"て,te\nん,n\nぷ,pu\nら,ra\n");
  folder.Write("kanji_readings.txt", u"天麩羅\tてんぷら\n");
  folder.Write("thai_spellings.txt", u"天麩羅\tเทมปุระ\n");
  const KanjiFiles kanjiFiles = KanjiFiles::InFolder(folder.DataDir() / "jdata");
  const KanjiStepResult read = ReadKanjiStep(u"天麩羅", kanjiFiles, nullptr);
  EXPECT_EQ(read.status, StepResult::Status::Done);
  EXPECT_EQ(read.reading.kana, u"てんぷら");
  EXPECT_EQ(ReadKanjiStep(u"てんぷら", kanjiFiles, nullptr).reading.kana, u"てんぷら");

  std::vector<Text> questions;
  const ProperNounQuestion yes = [&](const Text& q) {
    questions.push_back(q);
    return true;
  };
  const StepResult official =
      KanaToRomaji(read.reading.kana, folder.Files(), kanjiFiles, {false, true}, nullptr, yes);
  EXPECT_EQ(official.text, u"$TH1$");
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0],
            u"固有名詞データにある「てんぷら」がヒットしました。これは「เทมปุระ」とタイ語で書き慣わ"
            u"された名前ですか？");
  questions.clear();
  EXPECT_EQ(KanaToRomaji(u"てんぷら", folder.Files(), kanjiFiles, {}, nullptr, yes).text,
            u"te n pu ra");
  EXPECT_TRUE(questions.empty());

  folder.MakeUnreadable("kanji_readings.txt");
  const KanjiStepResult broken = ReadKanjiStep(u"天麩羅", kanjiFiles, nullptr);
  EXPECT_EQ(broken.status, StepResult::Status::Error);
  EXPECT_NE(broken.error.find("kanji_readings.txt"), std::string::npos);
  EXPECT_EQ(
      KanaToRomaji(u"てんぷら", folder.Files(), kanjiFiles, {false, true}, nullptr, yes).status,
      StepResult::Status::Error);
}

// The shipped lists parse without a warning, and hold none of the held-out
// names the kanji path is measured on.
TEST(KanjiListsShipped, ParseCleanlyAndLeaveTheHeldOutNamesOut) {
  const auto jdata = std::filesystem::path(QUORVEL_SOURCE_DATA_DIR) / "jdata";
  const auto readings = LoadReadingList(jdata / "kanji_readings.txt");
  const auto spellings = LoadThaiSpellings(jdata / "thai_spellings.txt");
  ASSERT_EQ(readings.state, FileState::Ok);
  ASSERT_EQ(spellings.state, FileState::Ok);
  EXPECT_TRUE(readings.warnings.empty()) << readings.warnings.front();
  EXPECT_TRUE(spellings.warnings.empty()) << spellings.warnings.front();
  const FileText heldOut =
      ReadTextFile(std::filesystem::path(QUORVEL_TEST_DIR) / "kanji" / "names_heldout.tsv");
  ASSERT_EQ(heldOut.state, FileState::Ok);
  size_t names = 0;
  for (const Text& line : SplitLines(heldOut.text)) {
    if (line.empty() || line[0] == u'#') continue;
    const Text name = line.substr(0, line.find(u'\t'));
    ++names;
    for (const ReadingEntry& e : readings.list.entries())
      EXPECT_NE(e.written, name) << "kanji_readings.txt has " << TextToUtf8(name);
    for (const ThaiSpelling& s : spellings.spellings)
      EXPECT_NE(s.written, name) << "thai_spellings.txt has " << TextToUtf8(name);
  }
  EXPECT_GT(names, 100u);
}

}  // namespace
}  // namespace quorvel
