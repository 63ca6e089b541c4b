// quorvel-cli thai with several threads and buffered output: the same bytes
// for every --jobs, the JSON written straight as nlohmann::json would write
// it, and the output flushed per line only when asked.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "commands.h"
#include "input_lines.h"
#include "json_out.h"
#include "parallel_lines.h"
#include "pipeline/convert_thai.h"
#include "pipeline/syllable_cells.h"
#include "pipeline/word_lists.h"
#include "text/comma_text.h"
#include "text/text_file.h"

namespace quorvel {
namespace {

using cli_test::CliResult;

// Read by the tests as the folder that holds the shipped tdata lists, and passed to every command
// as --data.
const std::string kData = QUORVEL_SOURCE_DATA_DIR;
// Used below to build a line five bytes past the limit, so that ReadInputLine reports it as
// TooLong.
constexpr size_t kTestMaxLine = cli::kMaxLineBytes;

// Random UTF-16: ASCII with every control, the escaped characters, Thai,
// kana, U+007F, U+FFFD, surrogate pairs and lone or reversed surrogates.
Text RandomText(std::mt19937& random, size_t maxLength) {
  // A draw of 0 or 1 gives ASCII, 2 an escaped character, 3 any code unit, 4 and 5 a surrogate, 6
  // the fixed kana string and 7 to 9 Thai, so Thai comes about 30% of the time.
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> ascii(0, 0x7F);
  std::uniform_int_distribution<int> thai(0x0E01, 0x0E5B);
  std::uniform_int_distribution<int> any(0, 0xFFFF);
  std::uniform_int_distribution<int> high(0xD800, 0xDBFF);
  std::uniform_int_distribution<int> low(0xDC00, 0xDFFF);
  // The loop appends whole pieces until the size reaches n, so the nine-unit string of case 6 can
  // carry the text up to eight units past n; n of 0 gives an empty text.
  std::uniform_int_distribution<size_t> length(0, maxLength);
  Text text;
  for (size_t n = length(random); text.size() < n;) {
    switch (kind(random)) {
      case 0: case 1: text += static_cast<char16_t>(ascii(random)); break;
      // The literal holds nine characters, so the draw of 9 picks its terminating NUL, and NUL is
      // tested as well.
      case 2: text += u"\"\\\b\t\n\f\r\x1F\x7F"[kind(random)]; break;
      case 3: text += static_cast<char16_t>(any(random)); break;
      case 4: text += static_cast<char16_t>(high(random)); break;  // maybe lone
      case 5: text += static_cast<char16_t>(low(random)); break;   // maybe lone
      case 6: text += u"カタカナ↘¯↗ー\uFFFD"; break;
      default: text += static_cast<char16_t>(thai(random)); break;
    }
  }
  return text;
}

std::string NlohmannString(TextView text) {
  return nlohmann::json(TextToUtf8(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(JsonOut, StringsAreWrittenAsNlohmannDumpsThem) {
  std::mt19937 random(18);
  const char16_t high = 0xD83D, low = 0xDE00;  // a pair, U+1F600
  // The fixed cases cover a lone high, a reversed low-high order, a pair between letters, a high
  // before an ASCII letter and the noncharacter U+FFFF.
  const std::vector<Text> fixed = {u"", u"\"", u"\\", u"\x01\x1F\x7F", Text{high}, Text{low, high},
                                   Text{u'a', high, low, u'b'}, Text{high, u'a'}, u"สวัสดี\r\n",
                                   u"\uFFFF"};
  std::vector<Text> texts = fixed;
  for (int i = 0; i < 20000; ++i) texts.push_back(RandomText(random, 40));
  for (const Text& text : texts) {
    std::string out = "x";  // appended, not replaced
    cli::AppendJsonString(out, text);
    // ASSERT stops at the first mismatch, so a fault does not repeat itself across 20000 random
    // texts.
    ASSERT_EQ(out, "x" + NlohmannString(text)) << TextToUtf8(text);
    std::string utf8 = "y";
    // AppendUtf8 must likewise append to what is there and match TextToUtf8 byte for byte.
    AppendUtf8(utf8, text);
    ASSERT_EQ(utf8, "y" + TextToUtf8(text));
  }
}

// What --json printed when each line was built as an nlohmann::ordered_json.
std::string NlohmannObject(TextView input, const ThaiWordLists& lists, const ThaiOptions& opts) {
  ThaiConversion result;
  SyllableTable table;
  // An empty line is not converted: the result stays default-constructed and the table empty, so
  // its object has empty strings and two empty arrays.
  if (!input.empty()) result = ConvertThaiWithRows(input, lists, opts, table);
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const SyllableRow& row : table.Rows())
    rows.push_back({{"rule", row.rule},
                    {"thai", TextToUtf8(row.thai)},
                    {"phonetic", TextToUtf8(row.phonetic)},
                    {"katakana", TextToUtf8(row.katakana)}});
  // ordered_json keeps the keys in insertion order, where nlohmann::json would sort them, so this
  // order is the one the command must print.
  nlohmann::ordered_json object = {{"input", TextToUtf8(input)},
                                         {"presegmented", TextToUtf8(result.presegmented)},
                                         {"syllables", TextToUtf8(result.syllables)},
                                         {"phonetic", TextToUtf8(result.phonetic)},
                                         {"katakana", TextToUtf8(result.katakana)},
                                         {"rules", TextToUtf8(result.rules)},
                                         {"rows", std::move(rows)},
                                         {"cells", nlohmann::ordered_json::array()}};
  // The cells are derived from the same rows by SyllableCells and appended once the object exists.
  for (const SyllableCell& cell : SyllableCells(table.Rows()))
    object["cells"].push_back({{"thai", TextToUtf8(cell.thai)},
                               {"phonetic", TextToUtf8(cell.phonetic)},
                               {"katakana", TextToUtf8(cell.katakana)},
                               {"rule", cell.rule}});
  // One compact object per input line, each ended by a line feed.
  return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// Lines of random Thai: letters of the Thai block, now and then a blank, a
// digit, Latin letters or a quote, so that every kind of row comes.
std::string RandomThaiLines(std::mt19937& random, int lines) {
  // kind gives a blank 1 time in 20, one of five ASCII characters 1 time in 20, and a Thai-block
  // code unit otherwise; a length of 0 gives an empty line.
  std::uniform_int_distribution<int> letter(0x0E01, 0x0E5B);
  std::uniform_int_distribution<int> kind(0, 19);
  std::uniform_int_distribution<int> length(0, 60);
  std::string input;
  for (int i = 0; i < lines; ++i) {
    Text line;
    for (int n = length(random); n > 0; --n) {
      switch (kind(random)) {
        case 0: line += u' '; break;
        case 1: line += u"a1\"\\~"[length(random) % 5]; break;
        default: line += static_cast<char16_t>(letter(random)); break;
      }
    }
    input += TextToUtf8(line) + "\n";
  }
  return input;
}

// The words of the shipped exception list, one per line.
std::string ShippedWords() {
  // The first comma field of each line of the shipped exception list is its Thai word; lines with
  // no fields are skipped.
  const FileText file = ReadUtf16LeFile(std::filesystem::path(kData) / "tdata" / "special1A.txt");
  std::string input;
  for (const Text& line : SplitLines(file.text)) {
    const std::vector<Text> fields = SplitCommaText(line);
    if (!fields.empty()) input += TextToUtf8(fields[0]) + "\n";
  }
  return input;
}

TEST(ThaiJson, EachObjectIsWhatNlohmannWrote) {
  const ThaiWordListsLoad load = LoadThaiWordLists(std::filesystem::path(kData) / "tdata", {});
  std::mt19937 random(7);
  const std::string words = ShippedWords();
  // The shipped words are cut at the end of the first line that ends at or after byte 20000,
  // keeping the input to whole lines.
  const std::string input = RandomThaiLines(random, 300) + words.substr(0, words.find('\n', 20000) + 1);
  std::string expected;
  std::istringstream lines(input);
  for (std::string line; std::getline(lines, line);)
    expected += NlohmannObject(TrimmedView(Utf8ToText(line)), load.lists, {});
  const CliResult r = cli_test::RunCli({"thai", "--json", "--data", kData}, input);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, expected);
}

TEST(ThaiJobs, EveryJobCountGivesTheSameBytes) {
  std::mt19937 random(1);
  // Lines that are not converted among the others: their messages must come
  // in input order too.
  std::string input = RandomThaiLines(random, 1500);
  input += "ab\xFF\n" + std::string((1u << 20) + 1, 'x') + "\r\n\xC3\n";
  input += ShippedWords() + RandomThaiLines(random, 1500) + "\xE0\xB8";
  // The --jobs 1 run of each option set is the reference: every other job count must give the same
  // exit status and byte-identical standard output and error.
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{}, {"--json"}, {"--yoko", "--no-arrow", "--keep-bars"},
        {"--no-n", "--tsu", "--json"}}) {
    std::vector<std::string> args = {"thai", "--data", kData};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<std::string> one = args;
    one.insert(one.end(), {"--jobs", "1"});
    const CliResult expected = cli_test::RunCli(one, input);
    EXPECT_EQ(expected.status, 1);
    EXPECT_NE(expected.err.find("line 1502:"), std::string::npos) << expected.err;
    for (const char* jobs : {"2", "3", "8"}) {
      std::vector<std::string> many = args;
      many.insert(many.end(), {"--jobs", jobs});
      const CliResult r = cli_test::RunCli(many, input);
      EXPECT_EQ(r.status, expected.status) << jobs;
      // EXPECT_TRUE on == reports a mismatch without printing both outputs of several megabytes.
      EXPECT_TRUE(r.out == expected.out) << "--jobs " << jobs << " " << options.size();
      EXPECT_EQ(r.err, expected.err) << "--jobs " << jobs;
    }
  }
}

// Many small chunks, so that threads finish them out of order.
TEST(ConvertLinesInChunks, WritesChunksInInputOrderWhateverTheThreads) {
  std::string input;
  // Every 97th line starts with "bad"; in chunks of three lines, 2000 lines make 667 chunks.
  for (int i = 1; i <= 2000; ++i) input += (i % 97 == 0 ? "bad " : "") + std::to_string(i) + "\n";
  std::string expected;
  for (const int jobs : {1, 2, 4, 7}) {
    std::istringstream in(input);
    cli::ChunkedRunOptions options;
    options.jobs = jobs;
    options.chunkLines = 3;
    std::string written;
    // The writer gets each chunk's output and appends its text first and its bad-line markers
    // after, so a marker follows the text of its own chunk.
    cli::ConvertLinesInChunks(
        in, options,
        [] {
          return [](std::string_view line, long number, cli::ChunkOutput& out) {
            if (line.starts_with("bad")) {
              out.bad.push_back({"line " + std::to_string(number), "bad"});
              return;
            }
            out.text.append(line).append(" ");
            ++out.results;
          };
        },
        [&written](cli::ChunkOutput& out) {
          written += out.text;
          for (const cli::BadInput& bad : out.bad) written += "[" + bad.where + "]";
        });
    // jobs 1 comes first in the loop and sets the reference for the other counts.
    if (jobs == 1) {
      expected = written;
      EXPECT_NE(expected.find("96 98 99 [line 97]100 "), std::string::npos);
    }
    EXPECT_EQ(written, expected) << jobs;
  }
}

// The lines read in blocks are the lines ReadInputLine reads: every line end,
// a CR LF split between two blocks of 64 KiB, an over-long line, no final end.
TEST(ConvertLinesInChunks, ReadsTheLinesReadInputLineReads) {
  // The six lines before the x run end in CR LF, CR, LF, LF, CR and CR LF, so the last three are
  // empty.
  std::string input = "\xEF\xBB\xBF" "a\r\nb\rc\n\n\r\r\n";
  input += std::string(65535 - input.size(), 'x') + "\r\ny";  // CR ends the first block
  // The lines that follow are y; a line of z that is too long; 70000 w ended by CR; an empty line
  // ended by CR; and a last line with no end whose byte-order mark is kept, for 12 lines in all.
  input += "\n" + std::string(kTestMaxLine + 5, 'z') + "\r" + std::string(70000, 'w') + "\r\r";
  input += "\xEF\xBB\xBFlast";
  std::istringstream expectedIn(input);
  std::vector<std::string> expected;
  std::string line;
  for (cli::LineRead read; (read = cli::ReadInputLine(expectedIn, line, cli::kMaxLineBytes)) !=
                           cli::LineRead::End;)
    expected.push_back(read == cli::LineRead::TooLong ? "(too long)" : line);
  // ReadInputLine returns the mark with the first line, while the chunked reader drops it from the
  // first line only.
  expected[0].erase(0, 3);  // the byte-order mark of the first line
  ASSERT_EQ(expected.size(), 12u);

  for (const bool lineByLine : {false, true}) {
    std::istringstream in(input);
    cli::ChunkedRunOptions options;
    options.lineByLine = lineByLine;
    // Keyed by line number, so the order in which lines and bad entries arrive does not matter.
    std::map<long, std::string> byNumber;
    cli::ConvertLinesInChunks(
        in, options,
        [&byNumber] {
          return [&byNumber](std::string_view text, long number, cli::ChunkOutput&) {
            byNumber[number] = text;
          };
        },
        [&byNumber](cli::ChunkOutput& out) {
          for (const cli::BadInput& bad : out.bad)
            byNumber[std::stol(bad.where.substr(5))] = "(too long)";  // "line N"
        });
    std::vector<std::string> lines;
    for (const auto& [number, text] : byNumber) lines.push_back(text);
    EXPECT_EQ(lines, expected) << lineByLine;
  }
}

// Counts the flushes of the stream it stands behind.
class CountingBuffer : public std::stringbuf {
 public:
  // The ostream flushes by calling sync on its buffer, so this counts the flushes.
  int syncs = 0;

 protected:
  int sync() override {
    ++syncs;
    return std::stringbuf::sync();
  }
};

TEST(ThaiOutput, FlushedPerLineOnlyOnATerminalOrWhenAsked) {
  const std::string input = "สบาย\nทราย\nกิน\nข้าว\n";
  struct Case {
    bool terminal;
    bool lineBuffered;
    int atLeast, atMost;
  };
  // Without a terminal or --line-buffered at most one flush is allowed; with either, each of the
  // four lines is flushed, with room for one more at the end.
  for (const Case c : {Case{false, false, 0, 1}, Case{false, true, 4, 5}, Case{true, false, 4, 5}}) {
    std::vector<const char*> argv = {"quorvel-cli", "thai", "--data", kData.c_str()};
    if (c.lineBuffered) argv.push_back("--line-buffered");
    std::istringstream in(input);
    CountingBuffer buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    cli::Streams streams{in, out, err, false, c.terminal};
    EXPECT_EQ(cli::CommandLineMain(static_cast<int>(argv.size()), argv.data(), streams), 0);
    EXPECT_GE(buffer.syncs, c.atLeast) << c.terminal << c.lineBuffered;
    EXPECT_LE(buffer.syncs, c.atMost) << c.terminal << c.lineBuffered;
    // Flushing may change only when bytes are written: the output must equal that of a plain run.
    EXPECT_EQ(buffer.str(), cli_test::RunCli({"thai", "--data", kData}, input).out);
  }
}

}  // namespace
}  // namespace quorvel
