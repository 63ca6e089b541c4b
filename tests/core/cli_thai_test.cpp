// quorvel-cli thai: arguments and standard input, the five labelled lines and
// the JSON lines, the options, and what a missing or broken input does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "pipeline_test_support.h"

namespace quorvel {
namespace {

using pipeline_test::TempFolder;
using pipeline_test::WriteUtf16Le;

using cli_test::CliResult;
using cli_test::JsonLines;

// Puts the thai subcommand first; RunCli then adds the program name, so the argv seen is
// {"quorvel-cli", "thai", ...}, and standard input is never reported as a terminal here.
CliResult RunThai(std::vector<std::string> args, const std::string& input = "") {
  args.insert(args.begin(), "thai");
  return cli_test::RunCli(std::move(args), input);
}

// A data folder whose two exception files tell A-type from B-type.
class ThaiCommand : public ::testing::Test {
 protected:
  // special2.txt lists กิน as a word to cut out; special1A and special1B give ทราย two readings
  // (saay and saai), so a run's output shows which file it read, and the ลังปาก row carries the
  // flag 1.
  void SetUp() override {
    const auto tdata = data_.Path() / "tdata";
    WriteUtf16Le(tdata / "special2.txt", {u"กิน"});
    WriteUtf16Le(tdata / "special1A.txt",
                 {u"ทราย,saay,サーイ,", u"ลังปาก,\"laŋ pàak\",ラングパーック_,1"});
    WriteUtf16Le(tdata / "special1B.txt", {u"ทราย,saai,サーイ,"});
  }
  std::string Data() const { return data_.Path().string(); }

  // Each test gets its own folder, and the lists sit in its tdata subfolder.
  TempFolder data_;
};

// Two texts give two blocks separated by an empty line; in the second, the cut-out word กิน gets
// blanks on both sides in the 前処理 line before the syllables are read.
TEST_F(ThaiCommand, PrintsTheFiveLinesAsTheWindowLabelsThem) {
  const CliResult r = RunThai({"--data", Data(), "สบาย", "ฉันกินข้าว"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "前処理：สบาย\n"
            "音節区切り：ส_บาย\n"
            "発音記号：sabaay\n"
            "カタカナ：サバーイ\n"
            "ルールNo：201 160\n"
            "\n"
            "前処理：ฉัน กิน ข้าว\n"
            "音節区切り：ฉัน กิน ข้าว\n"
            "発音記号：cha\u030Cn kin kha\u0302aw\n"
            "カタカナ：チャン↗ ギン カーオ↘\n"
            "ルールNo：166 154 118\n");
}

TEST_F(ThaiCommand, JsonLinesFollowTheOptions) {
  struct Case {
    std::vector<std::string> options;
    const char *input, *phonetic, *katakana;
  };
  // Each case changes one reading: --keep-bars leaves "_" in the phonetic, --yoko reads special1B
  // (saai), and the listed ลังปาก turns ラングパーック_ into ランパーック_ by default, while --no-n keeps ング,
  // --tsu turns ーック into ーク and --no-arrow drops the "_".
  const Case cases[] = {
      {{}, "สบาย", "sabaay", "サバーイ"},
      {{"--keep-bars"}, "สบาย", "sa_baay", "サバーイ"},
      {{"--yoko"}, "ทราย", "saai", "サーイ"},
      {{}, "ลังปาก", "laŋ pàak", "ランパーック_"},
      {{"--no-n", "--tsu", "--no-arrow"}, "ลังปาก", "laŋ pàak", "ラングパーク"},
  };
  // Each case is a separate run with the options before the one input text, so exactly one JSON
  // line is expected.
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--json", "--data", Data()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(c.input);
    const CliResult r = RunThai(args);
    SCOPED_TRACE(r.out);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto objects = JsonLines(r.out);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["input"], c.input);
    EXPECT_EQ(objects[0]["phonetic"], c.phonetic);
    EXPECT_EQ(objects[0]["katakana"], c.katakana);
  }
}

// The "rules" field stays a blank-separated string, while each entry of "rows" holds its rule as a
// JSON number.
TEST_F(ThaiCommand, JsonRowsCarryTheRuleAsANumber) {
  const CliResult r = RunThai({"--json", "--keep-bars", "--data", Data()}, "สบาย\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto objects = JsonLines(r.out);
  ASSERT_EQ(objects.size(), 1u);
  const nlohmann::json& o = objects[0];
  EXPECT_EQ(o["presegmented"], "สบาย");
  EXPECT_EQ(o["syllables"], "ส_บาย");
  EXPECT_EQ(o["rules"], "201 160");
  const nlohmann::json rows = nlohmann::json::array(
      {{{"rule", 201}, {"thai", "ส"}, {"phonetic", "sa"}, {"katakana", "サ"}},
       {{"rule", 160}, {"thai", "บาย"}, {"phonetic", "baay"}, {"katakana", "バーイ"}}});
  EXPECT_EQ(o["rows"], rows);
}

// A listed word is one row of --json but a cell per syllable; --format tsv
// prints the cells, numbered by their input line.
TEST_F(ThaiCommand, CellsDivideListedWordsInJsonAndTsv) {
  // ลังปาก is flagged 1 in special1A, so the whole word is one row.
  const CliResult json = RunThai({"--json", "--data", Data()}, "ลังปาก\n");
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json o = JsonLines(json.out).at(0);
  EXPECT_EQ(o["rows"].size(), 1u);
  const nlohmann::json cells = nlohmann::json::array(
      {{{"thai", "ลัง"}, {"phonetic", "laŋ"}, {"katakana", "ラン"}, {"rule", 500}},
       {{"thai", "ปาก"}, {"phonetic", "pàak"}, {"katakana", "パーック_"}, {"rule", 500}}});
  // The katakana of this row has no blank: one cell then, its readings whole.
  EXPECT_EQ(o["cells"].size(), 1u) << o["cells"].dump();

  // The list file is rewritten between runs, and the next run sees the new katakana, quoted with a
  // blank, which now splits into two cells that share the row's rule 500.
  WriteUtf16Le(data_.Path() / "tdata" / "special1A.txt",
               {u"ลังปาก,\"laŋ pàak\",\"ラング パーック_\",1"});
  const CliResult divided = RunThai({"--json", "--data", Data()}, "ลังปาก\n");
  EXPECT_EQ(JsonLines(divided.out).at(0)["cells"], cells);

  const CliResult tsv = RunThai({"--format", "tsv", "--data", Data()}, "สบาย\n\nลังปาก a\tb\n");
  EXPECT_EQ(tsv.status, 0) << tsv.err;
  EXPECT_EQ(tsv.out,
            "1\tส\tsa\tサ\t201\n"
            "1\tบาย\tbaay\tバーイ\t160\n"
            "3\tลัง\tlaŋ\tラン\t500\n"
            "3\tปาก\tpàak\tパーック_\t500\n"
            "3\ta\ta\ta\t0\n"
            "3\t\\t\t\\t\t\\t\t0\n"
            "3\tb\tb\tb\t0\n");
  // Texts given as arguments are numbered from 1 too.
  EXPECT_EQ(RunThai({"--format", "tsv", "--data", Data(), "สบาย", "ลังปาก"}).out.substr(0, 2), "1\t");
  // --json cannot be combined with --format tsv, and csv is not an accepted format; both end with
  // a nonzero status.
  EXPECT_NE(RunThai({"--format", "tsv", "--json", "--data", Data(), "สบาย"}).status, 0);
  EXPECT_NE(RunThai({"--format", "csv", "--data", Data(), "สบาย"}).status, 0);
}

TEST_F(ThaiCommand, EachInputLineGivesOneResultAndBadLinesAreToldByNumber) {
  const std::string input =
      "\xEF\xBB\xBFสบาย\r\n"  // byte-order mark, CR LF
      "ab\xFF\xFE\n"          // no UTF-8
      "\n"                    // empty: an empty result keeps the count
      "  ทราย  ";             // no final line end
  const CliResult r = RunThai({"--json", "--data", Data()}, input);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("line 1"), std::string::npos) << r.err;
  const auto objects = JsonLines(r.out);
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[0]["input"], "สบาย");
  EXPECT_EQ(objects[0]["rules"], "201 160");
  EXPECT_EQ(objects[1]["input"], "");
  EXPECT_EQ(objects[1]["rows"].size(), 0u);
  EXPECT_EQ(objects[2]["input"], "ทราย");
  EXPECT_EQ(objects[2]["rules"], "500");
}

TEST_F(ThaiCommand, AnOverlongLineIsRefusedAndTheRestConverted) {
  const std::string input = std::string((1u << 20) + 10, 'a') + "\nสบาย\n";
  const CliResult r = RunThai({"--json", "--data", Data()}, input);
  EXPECT_EQ(r.status, 1);
  // Only the start of the error text is shown on failure, since it may quote the long line.
  EXPECT_NE(r.err.find("line 1"), std::string::npos) << r.err.substr(0, 200);
  const auto objects = JsonLines(r.out);
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0]["rules"], "201 160");
}

// With an empty data folder both lists are missing, the cut-out warning comes first, and the
// labelled lines are still printed: 前処理 holds the input unchanged and the other lines are empty.
TEST(ThaiCommandData, MissingListsAreWarnedAndWithoutExceptionsTheRunFails) {
  TempFolder data;
  CliResult r = RunThai({"--data", data.Path().string(), "ฉันกินข้าว"});
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("固定切り出しファイルが見つかりません。"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("例外ファイルが見つかりません。"), std::string::npos) << r.err;
  EXPECT_LT(r.err.find("固定切り出し"), r.err.find("例外ファイル"));
  EXPECT_EQ(r.out, "前処理：ฉันกินข้าว\n音節区切り：\n発音記号：\nカタカナ：\nルールNo：\n");

  // Only special1A is written, which is enough for a run without --yoko.
  WriteUtf16Le(data.Path() / "tdata" / "special1A.txt", {u"ทราย,saay,サーイ,"});
  r = RunThai({"--data", data.Path().string(), "--json", "ทราย"});
  EXPECT_EQ(r.status, 0);  // a missing cut-out list only warns
  EXPECT_NE(r.err.find("固定切り出しファイルが見つかりません。"), std::string::npos) << r.err;
  EXPECT_EQ(JsonLines(r.out).at(0)["phonetic"], "saay");

  r = RunThai({"--data", data.Path().string(), "--yoko", "ทราย"});
  EXPECT_NE(r.status, 0);  // special1B.txt is the one needed now
  EXPECT_NE(r.err.find("例外ファイルが見つかりません。"), std::string::npos) << r.err;
}

// A folder named special2.txt exists but cannot be read as a list, so the run prints nothing and
// names the file.
TEST(ThaiCommandData, AListThatCannotBeReadStopsTheRun) {
  TempFolder data;
  std::filesystem::create_directories(data.Path() / "tdata" / "special2.txt");
  WriteUtf16Le(data.Path() / "tdata" / "special1A.txt", {u"ทราย,saay,サーイ,"});
  const CliResult r = RunThai({"--data", data.Path().string(), "ทราย"});
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("special2.txt"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

// The built program, as a user or the scoring script runs it.
TEST(ThaiCommandProgram, ReadsStandardInputAndExplainsItself) {
  // The built program is run through the shell with each path in single quotes, and standard
  // input, output and error are redirected to files in the work folder.
  TempFolder work;
  WriteUtf16Le(work.Path() / "data" / "tdata" / "special1A.txt", {u"ทราย,saay,サーイ,"});
  WriteUtf16Le(work.Path() / "data" / "tdata" / "special2.txt", {u"กิน"});
  std::ofstream(work.Path() / "in.txt") << "สบาย\nทราย\n";
  const std::string program = QUORVEL_CLI_PATH;
  const std::string dir = work.Path().string();
  const std::string command = "'" + program + "' thai --json --keep-bars --data '" + dir +
                              "/data' < '" + dir + "/in.txt' > '" + dir + "/out.txt' 2> '" + dir +
                              "/err.txt'";
  // std::system returns 0 here only when the program exits with status 0.
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream outFile(work.Path() / "out.txt");
  std::stringstream out;
  out << outFile.rdbuf();
  const auto objects = JsonLines(out.str());
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0]["phonetic"], "sa_baay");
  // ทราย is listed in special1A, so its single row has rule 500.
  EXPECT_EQ(objects[1]["rows"][0]["rule"], 500);

  const std::string help = "'" + program + "' thai --help > '" + dir + "/help.txt'";
  ASSERT_EQ(std::system(help.c_str()), 0);
  std::ifstream helpFile(work.Path() / "help.txt");
  std::stringstream text;
  text << helpFile.rdbuf();
  // The help text must name every option, the two labels and an exit-status section.
  for (const char* option : {"--json", "--yoko", "--no-arrow", "--keep-bars", "--no-n", "--tsu",
                             "--data", "前処理", "ルールNo", "Exit status"})
    EXPECT_NE(text.str().find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace quorvel
