// The kanji path with MeCab and the shipped lists, through the reader and
// through quorvel-cli kana; and its figures on the held-out names of
// tests/kanji/names_heldout.tsv. Skipped when this build has no MeCab or the
// machine has no dictionary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "japanese/kanji_step.h"
#include "japanese/mecab/mecab_analyzer.h"
#include "japanese_fixture.h"
#include "text/text_file.h"

namespace quorvel {
namespace {

using cli_test::CliResult;
using cli_test::JsonLines;

// The shipped data folder; the reader below loads kanji_readings.txt from it, and RunKana passes
// the folder above it through --data.
const std::filesystem::path kJdata = std::filesystem::path(QUORVEL_SOURCE_DATA_DIR) / "jdata";

// Every test here needs a working analyser: SetUp skips when MeCab is not built in, or when the
// default dictionary fails to open, giving OpenMecab's error as the reason.
class WithMecab : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!MecabBuiltIn()) GTEST_SKIP() << "built without MeCab";
    std::string error;
    mecab_ = OpenMecab(DefaultMecabDictionary(), error);
    if (!mecab_) GTEST_SKIP() << error;
  }
  // Only valid after SetUp has opened mecab_; the reader tries the shipped list first and asks
  // MeCab about what lies between.
  KanjiReader ShippedReader() const {
    return KanjiReader(LoadReadingList(kJdata / "kanji_readings.txt").list, mecab_);
  }
  std::shared_ptr<const MorphAnalyzer> mecab_;
};

TEST_F(WithMecab, SentencesNamesAndWhatNothingReads) {
  const KanjiReader reader = ShippedReader();
  struct Case {
    std::u16string_view text, kana;
    // Each unread piece as "position:text " with a trailing space, empty when everything was read;
    // in "2:★ＡＢＣ " the two kanji of 東京 take positions 0 and 1, so ★ starts at 2.
    std::string unread;  // "position:piece "
  } cases[] = {
      {u"東京に行きます", u"とうきょう　に　いきます", ""},
      {u"熊本", u"くまもと", ""},
      {u"安倍晋三", u"あべ　しんぞう", ""},
      {u"岸田文雄", u"きしだ　ふみお", ""},
      {u"佐藤健", u"さとう　たける", ""},  // 健 from the list, after a listed surname
      {u"菅義偉", u"すが　よしひで", ""},
      {u"高山", u"たかやま", ""},  // a name alone: the place, not こうざん
      {u"寿司", u"すし", ""},      // ... but not cut into two names
      {u"大坂なおみ", u"おおさか　なおみ", ""},
      {u"東京タワー", u"とうきょうタワー", ""},  // katakana stays as typed
      {u"東京★ＡＢＣ", u"とうきょう　★ＡＢＣ", "2:★ＡＢＣ "},
      {u"齉と東京", u"齉　と　とうきょう", "0:齉 "},
  };
  for (const Case& c : cases) {
    const KanjiReading r = reader.Read(c.text);
    // Compared as UTF-8 so a failure prints readable Japanese rather than code units.
    EXPECT_EQ(TextToUtf8(r.kana), TextToUtf8(c.kana)) << TextToUtf8(c.text);
    std::string unread;
    for (const UnreadPiece& p : r.unread)
      unread += std::to_string(p.position) + ":" + TextToUtf8(p.text) + " ";
    EXPECT_EQ(unread, c.unread) << TextToUtf8(c.text);
  }
}

// Puts "kana --data <source data>" in front of the caller's arguments, so every run uses the
// shipped tables; input is fed as standard input.
CliResult RunKana(std::vector<std::string> args, const std::string& input = "") {
  args.insert(args.begin(), {"kana", "--data", QUORVEL_SOURCE_DATA_DIR});
  return cli_test::RunCli(std::move(args), input);
}

TEST_F(WithMecab, CommandLineReadsKanjiAndTellsWhatItCannotRead) {
  // Two arguments give two blocks with a blank line between; only the kanji argument gets a ひらがな
  // line.
  CliResult r = RunKana({"熊本", "くまもと"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(
      r.out,
      "ひらがな：くまもと\nローマ字：ku ma mo to\n発音記号：ku ma mo to\nタイ文字：กูมะโมะโตะ\n"
      "\n"
      "ローマ字：ku ma mo to\n発音記号：ku ma mo to\nタイ文字：กูมะโมะโตะ\n");

  // With --reading-only each standard-input line gives just its kana reading, one line out per
  // line in.
  r = RunKana({"--reading-only"}, "熊本\n安倍晋三\nくまもと\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "くまもと\nあべ　しんぞう\nくまもと\n");

  r = RunKana({"--json", "--official", "--proper-nouns", "yes", "安倍晋三", "熊本★"});
  // Exit status 1 because 熊本★ holds a piece nothing reads, yet both rows are still printed and the
  // ★ is kept in the kana.
  EXPECT_EQ(r.status, 1);
  const auto rows = JsonLines(r.out);
  ASSERT_EQ(rows.size(), 2u) << r.out;
  EXPECT_EQ(rows[0]["kana"], "あべ　しんぞう");
  EXPECT_EQ(rows[0]["thai"], "ชินโซ อาเบะ");  // thai_spellings.txt, asked and accepted
  EXPECT_EQ(rows[1]["kana"], "くまもと　★");
  EXPECT_EQ(rows[1]["thai"], "คูมาโมโตะ");
  // The message names the argument, the 0-based position and each code point with its Unicode
  // name.
  EXPECT_NE(r.err.find("argument 2: cannot read 「★」 at 2 (U+2605 BLACK STAR), kept as written"),
            std::string::npos)
      << r.err;

  // without the option the Thai spellings are not asked about
  r = RunKana({"--json", "--proper-nouns", "yes", "安倍晋三"});
  // Without --official the Thai spelling list is not consulted, so the name comes out in the order
  // it is written.
  EXPECT_EQ(JsonLines(r.out).at(0)["thai"], "อะเบะ ชินโซ");
}

// The figures of the kanji path on names that neither list holds.
TEST_F(WithMecab, HeldOutNames) {
  const std::filesystem::path path =
      std::filesystem::path(QUORVEL_TEST_DIR) / "kanji" / "names_heldout.tsv";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  std::string kanjiLines, kanaLines;
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::istringstream split(line);
    for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
    // Each row must have three tab-separated cells: the kanji, its reading and the Thai spelling.
    ASSERT_EQ(cells.size(), 3u) << line;
    kanjiLines += cells[0] + "\n";
    std::string kana = cells[1];
    // The file's ASCII spaces become ideographic spaces, the word break the reader itself writes,
    // so both runs see the same kind of input.
    for (size_t at; (at = kana.find(' ')) != std::string::npos;) kana.replace(at, 1, "　");
    kanaLines += kana + "\n";
    rows.push_back(cells);
  }
  const std::vector<std::string> flags = {"--json", "--official", "--proper-nouns", "yes"};
  // All names go through one run each, one JSON line per input line, so fromKanji[i] and
  // fromKana[i] line up with rows[i]; the size checks below rely on this.
  const auto fromKanji = JsonLines(RunKana(flags, kanjiLines).out);
  const auto fromKana = JsonLines(RunKana(flags, kanaLines).out);
  ASSERT_EQ(fromKanji.size(), rows.size());
  ASSERT_EQ(fromKana.size(), rows.size());
  // Readings are compared with katakana folded to hiragana and every space removed, so only the
  // sounds count.
  auto bare = [](std::string s) {
    Text t = ToHiragana(Utf8ToText(s));
    std::erase_if(t, [](char16_t c) { return c == u' ' || c == u'\u3000'; });
    return TextToUtf8(t);
  };
  size_t readings = 0, thaiFromKanji = 0, thaiFromKana = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    readings += bare(fromKanji[i]["kana"]) == bare(rows[i][1]);
    thaiFromKanji += fromKanji[i]["thai"] == rows[i][2];
    thaiFromKana += fromKana[i]["thai"] == rows[i][2];
  }
  const double n = static_cast<double>(rows.size());
  std::cout << "names_heldout.tsv (" << rows.size() << " names): readings right "
            << 100.0 * readings / n << "%, Thai as usage writes it from kanji "
            << 100.0 * thaiFromKanji / n << "%, from hiragana " << 100.0 * thaiFromKana / n
            << "% (with --official)\n";
  // Floors on the figures: 85% of Thai spellings right from kanji, 92% from the hiragana, where
  // reading errors cannot occur.
  EXPECT_GE(thaiFromKanji / n, 0.85);
  EXPECT_GE(thaiFromKana / n, 0.92);
}

}  // namespace
}  // namespace quorvel
