// The shipped Thai word lists in data/tdata: they load with the program's own
// loader, keep the stored format, the B-type file says what the A-type file
// says, every katakana cell is what the katakana table builds for its
// phonetic cell, and no list cuts another list's word apart. Then whole
// sentences (tests/cli/sentences.tsv) through quorvel-cli thai with them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "kernel/katakana.h"
#include "kernel/thai_letters.h"
#include "text/comma_text.h"
#include "text/text_file.h"
#include "pipeline/word_lists.h"

namespace quorvel {
namespace {

const std::filesystem::path kTdata = std::filesystem::path(QUORVEL_SOURCE_DATA_DIR) / "tdata";

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<Text> Lines(const std::filesystem::path& file) {
  const FileText read = ReadUtf16LeFile(file);
  EXPECT_EQ(read.state, FileState::Ok) << file << ": " << read.error;
  return SplitLines(read.text);
}

std::vector<Text> Words(TextView cell) {  // blank-separated syllables of a cell
  std::vector<Text> out;
  size_t start = 0;
  while (start < cell.size()) {
    size_t end = cell.find(u' ', start);
    if (end == TextView::npos) end = cell.size();
    if (end > start) out.emplace_back(cell.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::string U8(TextView t) { return TextToUtf8(t); }

// --- one phonetic syllable as the rules write it --------------------------------
// onset, vowel letters with the tone mark after the first and ː inside a long
// diphthong, final. Parsed back into the two keys of the katakana table.
struct Syllable {
  Text nucleus;    // onset + vowel code, e.g. khaa, riia
  Text finalCode;  // k t p m n ŋ y w u ? or empty
  Text arrow;      // tone arrow of the katakana cell
};

constexpr std::array<TextView, 32> kOnsets = {
    u"khr", u"khl", u"khw", u"phr", u"phl", u"kr", u"kl", u"kw", u"pr", u"pl", u"tr",
    u"kh",  u"ch",  u"th",  u"ph",  u"k",   u"ŋ",  u"c",  u"s",  u"y",  u"d",  u"t",
    u"n",   u"b",   u"p",   u"f",   u"m",   u"r",  u"l",  u"w",  u"h",  u"ʔ"};

Text VowelCode(char16_t v) {
  switch (v) {
    case u'ɛ': return u"E";
    case u'ɔ': return u"O";
    case u'ɯ': return u"U";
    case u'ə': return u"W";
    default: return Text(1, v);
  }
}

bool IsVowelLetter(char16_t c) { return Text(u"aiueoɛɔɯə").find(c) != Text::npos; }

std::optional<Syllable> ParseSyllable(TextView s) {
  Syllable out;
  TextView onset;
  for (TextView o : kOnsets) {
    if (s.starts_with(o) && s.size() > o.size() && IsVowelLetter(s[o.size()])) {
      onset = o;
      break;
    }
  }
  if (onset.empty()) return std::nullopt;
  size_t i = onset.size();
  Text vowels;
  bool longDiphthong = false;
  for (; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (IsVowelLetter(c)) {
      vowels += c;
    } else if (c == u'ː') {
      longDiphthong = true;
    } else if (c == u'\u0300' || c == u'\u0302' || c == u'\u0301' || c == u'\u030C') {
      if (vowels.size() != 1 || !out.arrow.empty()) return std::nullopt;  // after the first vowel
      out.arrow = c == u'\u0300' ? u"_" : c == u'\u0302' ? u"↘" : c == u'\u0301' ? u"¯" : u"↗";
    } else {
      break;
    }
  }
  Text final(s.substr(i));
  if (vowels == u"iu" && final.empty()) vowels = u"i", final = u"u";  // ิว
  Text code;
  const bool diphthong = vowels.size() == 2 && vowels[1] == u'a' && Text(u"iɯu").find(vowels[0]) != Text::npos;
  if (diphthong) {
    code = VowelCode(vowels[0]) + (longDiphthong ? VowelCode(vowels[0]) : Text()) + u"a";
    if (final == u"ʔ" && !longDiphthong) final.clear();
  } else if (vowels.size() == 1 || (vowels.size() == 2 && vowels[0] == vowels[1])) {
    if (longDiphthong) return std::nullopt;
    for (char16_t v : vowels) code += VowelCode(v);
  } else {
    return std::nullopt;
  }
  if (code == u"a" && final == u"w") code = u"aw", final.clear();    // เ-า
  if (code == u"WW" && final == u"y") code = u"WWy", final.clear();  // เ-ย
  if (final == u"ʔ") final = u"?";
  if (!final.empty() && Text(u"ktpmnŋywu?").find(final) == Text::npos) return std::nullopt;
  if (final.size() > 1) return std::nullopt;
  out.nucleus = Text(onset) + code;
  out.finalCode = final;
  return out;
}

// B-type phonetics: ɯ becomes ʉ, a final y becomes i and a final w becomes o.
Text BType(TextView a) {
  Text out;
  for (const Text& syllable : Words(a)) {
    Text b = syllable;
    std::replace(b.begin(), b.end(), u'ɯ', u'ʉ');
    if (b.size() > 1 && (b.back() == u'y' || b.back() == u'w')) b.back() = b.back() == u'y' ? u'i' : u'o';
    out += (out.empty() ? u"" : u" ") + b;
  }
  return out;
}

struct Row {
  std::vector<Text> fields;
};

std::vector<Row> ExceptionRows(const char16_t* fileName) {
  std::vector<Row> rows;
  for (const Text& line : Lines(kTdata / fileName)) rows.push_back({SplitCommaText(line)});
  return rows;
}

TEST(ShippedWordLists, LoadWithTheProgramsOwnLoader) {
  for (const bool yoko : {false, true}) {
    ThaiOptions opts;
    opts.typeB = yoko;
    const ThaiWordListsLoad load = LoadThaiWordLists(kTdata, opts);
    EXPECT_TRUE(load.error.empty()) << load.error;
    EXPECT_TRUE(load.warnings.empty());
    EXPECT_TRUE(load.lists.FixedCutPresent());
    EXPECT_TRUE(load.lists.ExceptionPresent());
    // Every stored line is a row: none is lost to a wrong field count.
    const auto lines = Lines(kTdata / (yoko ? kExceptionFileB : kExceptionFileA));
    EXPECT_EQ(load.lists.Exceptions().Rows().size(), lines.size());
    EXPECT_GT(lines.size(), 100u);
    EXPECT_EQ(load.lists.FixedCutWords().size(), Lines(kTdata / kFixedCutFileName).size());
  }
}

TEST(ShippedWordLists, AreStoredAsUtf16WithMarkAndCrLf) {
  for (const char16_t* name : {kExceptionFileA, kExceptionFileB, kFixedCutFileName}) {
    const std::string bytes = Bytes(kTdata / name);
    ASSERT_GE(bytes.size(), 6u) << U8(name);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE") << U8(name);
    EXPECT_EQ(bytes.size() % 2, 0u) << U8(name);
    const FileText text = ReadUtf16LeFile(kTdata / name);
    const Text& t = text.text;
    EXPECT_TRUE(t.ends_with(u"\r\n")) << U8(name);
    for (size_t i = 0; i < t.size(); ++i) {
      if (t[i] == u'\n') {
        EXPECT_TRUE(i > 0 && t[i - 1] == u'\r') << U8(name) << ": bare LF at " << i;
      } else if (t[i] == u'\r') {
        EXPECT_TRUE(i + 1 < t.size() && t[i + 1] == u'\n') << U8(name) << ": bare CR at " << i;
      }
    }
    for (const Text& line : SplitLines(t)) {
      EXPECT_FALSE(line.empty()) << U8(name) << ": empty line";
      EXPECT_EQ(line.find(u'\t'), Text::npos) << U8(name) << ": " << U8(line);
    }
  }
}

TEST(ShippedWordLists, ExceptionRowsAreWellFormed) {
  const std::vector<Row> rows = ExceptionRows(kExceptionFileA);
  ThaiOptions plain;
  plain.ngFinalAsN = false;  // the stored katakana is the ngFinalAsN-off form, rewritten at run time
  plain.shortStopKana = false;
  std::vector<Text> seen;
  for (const Row& row : rows) {
    ASSERT_EQ(row.fields.size(), 4u);
    const Text& thai = row.fields[0];
    const std::string where = U8(thai);
    EXPECT_FALSE(thai.empty());
    for (char16_t c : thai) EXPECT_TRUE(c >= 0x0E01 && c <= 0x0E4F) << where;
    EXPECT_TRUE(row.fields[3].empty() || row.fields[3] == u"1") << where;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), thai), 0) << where << " listed twice";
    seen.push_back(thai);

    const std::vector<Text> phonetic = Words(row.fields[1]);
    const std::vector<Text> katakana = Words(row.fields[2]);
    ASSERT_EQ(phonetic.size(), katakana.size()) << where << ": one katakana word per syllable";
    for (size_t i = 0; i < phonetic.size(); ++i) {
      const std::optional<Syllable> s = ParseSyllable(phonetic[i]);
      ASSERT_TRUE(s) << where << ": syllable " << U8(phonetic[i]) << " is not written as the rules write";
      EXPECT_EQ(U8(katakana[i]), U8(KanaForSyllable(s->nucleus, s->finalCode, plain) + s->arrow))
          << where << ": katakana of " << U8(phonetic[i]);
    }
  }
}

TEST(ShippedWordLists, BTypeFileIsTheATypeFileWithBTypePhonetics) {
  const std::vector<Row> a = ExceptionRows(kExceptionFileA);
  const std::vector<Row> b = ExceptionRows(kExceptionFileB);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(b[i].fields.size(), 4u);
    const std::string where = U8(a[i].fields[0]);
    EXPECT_EQ(U8(b[i].fields[0]), where);
    EXPECT_EQ(U8(b[i].fields[1]), U8(BType(a[i].fields[1]))) << where;
    EXPECT_EQ(U8(b[i].fields[2]), U8(a[i].fields[2])) << where;
    EXPECT_EQ(U8(b[i].fields[3]), U8(a[i].fields[3])) << where;
  }
}

// The first matching row wins, so a row listed after a shorter row that
// matches at its start (the shorter word followed by no following sign) could
// never be used.
TEST(ShippedWordLists, EveryExceptionRowCanBeReached) {
  const std::vector<Row> rows = ExceptionRows(kExceptionFileA);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Text& word = rows[i].fields[0];
    for (size_t j = 0; j < i; ++j) {
      const Text& earlier = rows[j].fields[0];
      if (earlier.size() < word.size() && word.starts_with(earlier)) {
        EXPECT_FALSE(IsSyllableBreak(TextView(word).substr(earlier.size(), 1)))
            << U8(word) << " is hidden by the earlier row " << U8(earlier);
      }
    }
  }
}

// Pre-segmentation wraps every occurrence of a cut-out word or a flagged
// exception word; one that occurs inside a listed word would cut that word
// apart before the exception match could see it.
TEST(ShippedWordLists, PreSegmentationLeavesEveryListedWordWhole) {
  const ThaiWordListsLoad load = LoadThaiWordLists(kTdata, ThaiOptions{});
  for (const ExceptionRow& row : load.lists.Exceptions().Rows()) {
    Text cut = load.lists.PreSegment(row.thai);
    cut.erase(0, cut.find_first_not_of(u' '));
    cut.erase(cut.find_last_not_of(u' ') + 1);
    EXPECT_EQ(U8(cut), U8(row.thai));
  }
}

// One line of tests/cli/sentences.tsv: options, input and the five lines.
struct Sentence {
  int lineNumber;
  std::vector<std::string> options;
  std::string input, presegmented, syllables, phonetic, katakana, rules;
};

std::vector<Sentence> Sentences() {
  std::vector<Sentence> out;
  std::ifstream in(std::filesystem::path(QUORVEL_TEST_DIR) / "cli" / "sentences.tsv");
  EXPECT_TRUE(in) << "tests/cli/sentences.tsv";
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::istringstream split(line);
    for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    if (cells.size() != 7) {
      ADD_FAILURE() << "sentences.tsv:" << number << ": want 7 cells, found " << cells.size();
      continue;
    }
    Sentence s{number, {}, cells[1], cells[2], cells[3], cells[4], cells[5], cells[6]};
    std::istringstream opts(cells[0]);
    for (std::string o; opts >> o;) {
      if (o != "-") s.options.push_back(o);
    }
    out.push_back(s);
  }
  return out;
}

TEST(ThaiSentences, ReadAsCheckedWithTheShippedLists) {
  const std::vector<Sentence> sentences = Sentences();
  EXPECT_GE(sentences.size(), 10u);
  for (const Sentence& s : sentences) {
    std::vector<std::string> args = {"quorvel-cli", "thai", "--json", "--data",
                                     QUORVEL_SOURCE_DATA_DIR};
    args.insert(args.end(), s.options.begin(), s.options.end());
    args.push_back(s.input);
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::istringstream in;
    std::ostringstream out, err;
    cli::Streams streams{in, out, err};
    const int status = cli::CommandLineMain(static_cast<int>(argv.size()), argv.data(), streams);
    const std::string where = "sentences.tsv:" + std::to_string(s.lineNumber) + " " + s.input;
    ASSERT_EQ(status, 0) << where << "\n" << err.str();
    const nlohmann::json j = nlohmann::json::parse(out.str());
    // Compared by hand so that a failure shows the Thai, IPA and kana as text.
    for (const auto& [field, want] : {std::pair{"presegmented", &s.presegmented},
                                      std::pair{"syllables", &s.syllables},
                                      std::pair{"phonetic", &s.phonetic},
                                      std::pair{"katakana", &s.katakana},
                                      std::pair{"rules", &s.rules}}) {
      const std::string got = j[field].get<std::string>();
      EXPECT_TRUE(got == *want) << where << "\n  " << field << " now: " << got
                                << "\n  " << field << " was: " << *want;
    }
  }
}

}  // namespace
}  // namespace quorvel
