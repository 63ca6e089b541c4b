/*
 * Checks the text helpers that the data-file readers use: comma splitting of one line into fields,
 * in-place replacement, line splitting, decoding of raw bytes and UTF-8 conversion. Most tests run
 * a table of cases and compare whole results, so a changed field count, a lost empty field or a
 * dropped last piece shows up. Failures print the input through TextToUtf8, so Thai and kana
 * appear as text.
 */
#include <gtest/gtest.h>

#include "text/comma_text.h"
#include "text/replace_all.h"
#include "text/text_file.h"

namespace quorvel {
namespace {

// One input line and the exact field list SplitCommaText must return for it. An empty vector means
// no fields at all, which is not the same as one empty field.
struct SplitCase {
  const char16_t* line;
  std::vector<Text> fields;
};

TEST(CommaText, SplitsLikeTheDataFilesExpect) {
  // Commas and blanks both separate fields, and blanks around a comma add no empty field. Two
  // commas in a row or a trailing comma do give an empty field. Quotes keep blanks and commas
  // inside a field, a doubled quote inside quotes stands for one quote, and an unclosed quote runs
  // to the end of the line. So an unquoted name with a blank splits in two.
  const SplitCase cases[] = {
      {u"あ,a", {u"あ", u"a"}},
      {u"あ a", {u"あ", u"a"}},
      {u"あ , a", {u"あ", u"a"}},
      {u"a,,b", {u"a", u"", u"b"}},
      {u"a,", {u"a", u""}},
      {u"\"a b\",c", {u"a b", u"c"}},
      {u"  lead", {u"lead"}},
      {u"", {}},
      {u"\"say \"\"hi\"\"\"", {u"say \"hi\""}},
      {u"\"open, to end", {u"open, to end"}},
      {u"IPAFont,Segoe UI", {u"IPAFont", u"Segoe", u"UI"}},
      {u"\"\",x", {u"", u"x"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommaText(c.line), c.fields) << TextToUtf8(c.line);
}

TEST(ReplaceAll, NeverSearchesInsertedText) {
  struct Case {
    const char16_t *text, *find, *repl, *expected;
  };
  // Replacement resumes after the inserted text. So aaa with aa→b gives ba, not b, and a→aa stops
  // after one pass instead of growing. An empty find string leaves the text unchanged.
  const Case cases[] = {
      {u"aaa", u"aa", u"b", u"ba"},
      {u"sa_baay", u"_", u"", u"sabaay"},
      {u"กินกิน", u"กิน", u" กิน ", u" กิน  กิน "},
      {u"a", u"a", u"aa", u"aa"},
      {u"abc", u"", u"x", u"abc"},
      // the letters of a marker string are ordinary text
      {u"QZXJ@BHZN a", u"a", u"b", u"QZXJ@BHZN b"},
      {u"xQZXJ@BHZNx", u"QZXJ@BHZN", u"-", u"x-x"},
  };
  for (const auto& c : cases) {
    Text t = c.text;
    ReplaceAll(t, c.find, c.repl);
    EXPECT_EQ(t, Text(c.expected)) << TextToUtf8(c.text);
  }
}

TEST(TextFile, SplitsLinesAtEveryKindOfEnd) {
  // CRLF, a lone CR and a lone LF each end a line. A final line end adds no empty last line, but
  // an empty line between two ends is kept.
  EXPECT_EQ(SplitLines(u"a\r\nb\rc\nd"), (std::vector<Text>{u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(SplitLines(u"a\n\nb\n"), (std::vector<Text>{u"a", u"", u"b"}));
  EXPECT_TRUE(SplitLines(u"").empty());
}

// A leading byte-order mark picks UTF-8 or one of the two UTF-16 orders. Without a mark, valid
// UTF-8 is read as UTF-8 and anything else as Shift-JIS. The last case shows a NUL byte ending the
// text early.
TEST(TextFile, DecodesByMarkThenUtf8ThenCp932) {
  EXPECT_EQ(DecodeTextBytes("\xEF\xBB\xBF\xE3\x81\x82,a"), u"あ,a");
  EXPECT_EQ(DecodeTextBytes(std::string("\xFF\xFE\x42\x30,\0a\0", 8)), u"あ,a");
  EXPECT_EQ(DecodeTextBytes(std::string("\xFE\xFF\x30\x42\0,", 6)), u"あ,");
  EXPECT_EQ(DecodeTextBytes("\xE3\x81\x82"), u"あ");  // valid UTF-8 without mark
  EXPECT_EQ(DecodeTextBytes("\x82\xA0,a"), u"あ,a");  // Shift-JIS
  EXPECT_EQ(DecodeTextBytes(std::string("ab\0cd", 5)), u"ab");  // NUL ends the text
}

TEST(TextFile, Utf16LeWithOrWithoutMarkAndOddLength) {
  // The mark is optional, and the stray last byte of an odd-length input is dropped rather than
  // making the decode fail.
  EXPECT_EQ(DecodeUtf16Le(std::string("\xFF\xFE\x01\x0E", 4)), u"ก");
  EXPECT_EQ(DecodeUtf16Le(std::string("\x01\x0E", 2)), u"ก");
  EXPECT_EQ(DecodeUtf16Le(std::string("\x01\x0E\x02", 3)), u"ก");
}

TEST(TextFile, MissingAndUnreadableAreTold) {
  // A path that doesn't exist is Missing. The test directory exists but can't be read as a file,
  // so it is Unreadable, with an error that names the path.
  EXPECT_EQ(ReadTextFile("/nonexistent/quorvel/x.txt").state, FileState::Missing);
  const auto dir = ReadUtf16LeFile(QUORVEL_TEST_DIR);
  EXPECT_EQ(dir.state, FileState::Unreadable);
  EXPECT_NE(dir.error.find(QUORVEL_TEST_DIR), std::string::npos);
}

TEST(TextFile, Utf8RoundTripAndInvalidInput) {
  bool ok = false;
  EXPECT_EQ(Utf8ToText("สบาย", &ok), u"สบาย");
  EXPECT_TRUE(ok);
  EXPECT_EQ(TextToUtf8(u"サバーイ"), "サバーイ");
  // The literal is split so the hex escape doesn't swallow the b. A byte that can't occur in UTF-8
  // clears ok.
  Utf8ToText("a\xFF" "b", &ok);
  EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace quorvel
