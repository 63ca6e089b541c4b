// quorvel-cli kana: texts and standard input, the labelled and the JSON lines,
// the proper-noun answers, and what missing or broken tables and input do.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "japanese_fixture.h"

namespace quorvel {
namespace {

using testing::JdataFolder;
using namespace std::string_literals;

using cli_test::CliResult;
using cli_test::JsonLines;

CliResult RunKana(std::vector<std::string> args, const std::string& input = "",
                  bool inIsTerminal = false) {
  args.insert(args.begin(), "kana");
  return cli_test::RunCli(std::move(args), input, inIsTerminal);
}

class KanaCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("kana_rome.txt", u"か,ka\nかっ,ka?\nた,ta\nと,to\nう,u\nとう,tou\n");
    folder_.Write("rome_ipa.txt", u"ka,ka\nka?,ka?\nta,ta\nto,to\ntou,too\n");
    folder_.Write("ipa_thai.txt", u"ka,กะ\nkaa,กา\nkat,กัต\nkak,กัก\nta,ตะ\nto,โตะ\ntoo,โต\n");
    folder_.Write("n_special.txt", u"とう,$TOU$,ตึ๋ง,塔ですか？\n");
  }
  std::string Data() const { return folder_.DataDir().string(); }
  JdataFolder folder_;
};

TEST_F(KanaCommand, PrintsTheThreeLinesAsTheWindowLabelsThem) {
  const CliResult r = RunKana({"--data", Data(), "かった", "かた"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "ローマ字：ka? ta\n発音記号：kat ta\nタイ文字：กัตตะ\n"
            "\n"
            "ローマ字：ka ta\n発音記号：ka ta\nタイ文字：กะตะ\n");
  EXPECT_EQ(RunKana({"--data", Data(), "--ao", "かた"}).out,
            "ローマ字：ka ta\n発音記号：kaa ta\nタイ文字：กาตะ\n");
}

TEST_F(KanaCommand, JsonLinesFromStandardInputWithBadLinesTold) {
  const CliResult r = RunKana({"--data", Data(), "--json"},
                              "\xEF\xBB\xBFかた\r\nか\xFFた\nかっか\rたか\n\nと\0う"s);
  EXPECT_EQ(r.status, 1);
  const auto rows = JsonLines(r.out);
  ASSERT_EQ(rows.size(), 6u) << r.out;
  // the fields in the order of the three steps
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            R"({"input":"かた","kana":"かた","romaji":"ka ta","phonetic":"ka ta","thai":"กะตะ"})");
  EXPECT_EQ(rows[1]["error"], "line 2: not valid UTF-8");
  EXPECT_EQ(rows[2]["thai"], "กักกะ");
  EXPECT_EQ(rows[3]["thai"], "ตะกะ");  // a lone CR ends a line too
  EXPECT_EQ(rows[4]["romaji"], "");
  EXPECT_EQ(rows[5]["error"], "line 6: contains a NUL character");
  EXPECT_NE(r.err.find("line 2: not valid UTF-8"), std::string::npos) << r.err;
  // a line past 1 MiB is refused, and the next one converted
  const CliResult big =
      RunKana({"--data", Data(), "--json"}, std::string((1 << 20) + 1, 'a') + "\nかた\n");
  EXPECT_EQ(big.status, 1);
  EXPECT_EQ(big.out.substr(0, 50), R"({"error":"line 1: longer than 1 MiB, not converted)");
  EXPECT_EQ(JsonLines(big.out).back()["thai"], "กะตะ");
  // an argument that is not UTF-8 is told by its number
  const CliResult arg = RunKana({"--data", Data(), "かた", "\xC3"});
  EXPECT_EQ(arg.status, 1);
  EXPECT_NE(arg.err.find("argument 2: not valid UTF-8"), std::string::npos) << arg.err;
  EXPECT_NE(arg.out.find("กะตะ"), std::string::npos);
}

TEST_F(KanaCommand, ProperNounAnswers) {
  const std::string question =
      "固有名詞データにある「とう」がヒットしました。これは塔ですか？ [y/N] ";
  // piped input: No without asking
  CliResult r = RunKana({"--data", Data(), "--json"}, "とう\n");
  EXPECT_EQ(JsonLines(r.out)[0]["thai"], "โต");
  EXPECT_EQ(r.err, "");
  r = RunKana({"--data", Data(), "--json", "--proper-nouns", "yes"}, "とう\n");
  EXPECT_EQ(JsonLines(r.out)[0]["thai"], "ตึ๋ง");
  // ask: the question on the error stream, the answers from standard input
  r = RunKana({"--data", Data(), "--json", "--proper-nouns", "ask", "とう", "とうと"}, "yes\nn\n");
  EXPECT_EQ(r.err, question + question);
  const auto rows = JsonLines(r.out);
  EXPECT_EQ(rows[0]["romaji"], "$TOU$");
  EXPECT_EQ(rows[1]["romaji"], "tou to");
  // on a terminal the default is to ask; no answer is No
  r = RunKana({"--data", Data(), "とう"}, "", true);
  EXPECT_EQ(r.err, question + "\n");
  EXPECT_NE(r.out.find("ローマ字：tou"), std::string::npos);
  EXPECT_NE(RunKana({"--data", Data(), "--proper-nouns", "maybe", "とう"}).status, 0);
}

TEST_F(KanaCommand, MissingAndUnreadableTables) {
  std::filesystem::remove(folder_.Path("rome_ipa.txt"));
  CliResult r = RunKana({"--data", Data(), "かた"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "ローマ字：ka ta\n発音記号：\nタイ文字：\n");
  EXPECT_NE(r.err.find("rome_ipa.txt"), std::string::npos) << r.err;

  folder_.MakeUnreadable("ipa_thai.txt");
  r = RunKana({"--data", Data(), "かた"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("ipa_thai.txt"), std::string::npos) << r.err;

  r = RunKana({"--data", (folder_.DataDir() / "nowhere").string(), "かた"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no jdata folder"), std::string::npos) << r.err;
}

TEST(KanaCommandShipped, ConvertsWithTheShippedTables) {
  const CliResult r = RunKana({"--data", QUORVEL_SOURCE_DATA_DIR, "--ao", "--json", "さっぽろ"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(JsonLines(r.out)[0]["thai"], "ซัปโปโระ");
}

}  // namespace
}  // namespace quorvel
