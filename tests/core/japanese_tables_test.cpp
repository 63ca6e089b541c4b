// The conversion tables: ordering, lookups and reading the table files.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "japanese/conversion_table.h"
#include "japanese_fixture.h"

namespace quorvel {
namespace {

using testing::JdataFolder;

// Rows go in through InsertByKeyLength in list order, as a file read from top to bottom would.
ConversionTable TableOf(std::initializer_list<std::pair<Text, Text>> rows) {
  ConversionTable table;
  for (const auto& [k, v] : rows) InsertByKeyLength(table, k, v);
  return table;
}

// The bytes of a literal, NULs included.
template <size_t N>
std::string Bytes(const char (&literal)[N]) {
  // N - 1 drops only the literal's closing NUL. The inner NULs that a const char* constructor
  // would stop at are kept.
  return std::string(literal, N - 1);
}

// Each row becomes key=value in table order, so one comparison checks both order and values.
std::vector<Text> Keys(const ConversionTable& table) {
  std::vector<Text> keys;
  for (const auto& row : table.rows()) keys.push_back(row.key + u"=" + row.value);
  return keys;
}

TEST(ConversionTable, LongerKeysFirstEqualLengthsInFileOrder) {
  const auto table = TableOf({{u"き", u"1"},
                              {u"きゃ", u"2"},
                              {u"か", u"3"},
                              {u"きゃっ", u"4"},
                              {u"き", u"5"},
                              {u"しゃ", u"6"}});
  // Rows are ordered by key length: the three-character きゃっ first, then きゃ and しゃ in insertion
  // order, then き=1, か=3, き=5 as inserted.
  EXPECT_EQ(Keys(table),
            (std::vector<Text>{u"きゃっ=4", u"きゃ=2", u"しゃ=6", u"き=1", u"か=3", u"き=5"}));
}

TEST(ConversionTable, EmptyKeysNeverEnter) {
  ConversionTable table = TableOf({{u"", u"x"}, {u"a", u"b"}});
  // InsertAt refuses an empty key just as InsertByKeyLength does, so the size stays 1. An empty
  // key would fit at any position, and the nullptr for "za" shows none entered.
  table.InsertAt(0, u"", u"y");
  EXPECT_EQ(table.size(), 1u);
  EXPECT_EQ(LongestMatch(table, u"za", 0), nullptr);
}

TEST(ConversionTable, LongestMatchTakesTheLongestKeyThatFits) {
  const auto table = TableOf({{u"き", u"ki"},
                              {u"きゃ", u"kya"},
                              {u"きゃっ", u"kya?"},
                              {u"は\u3000", u"wa"},
                              {u"は", u"ha"}});
  struct Case {
    TextView text;
    size_t p;
    const char16_t* value;  // nullptr: no match
  };
  // p is where matching starts in text. A start at or past the end, npos included, gives no row.
  const Case cases[] = {
      {u"きゃ", 0, u"kya"},      {u"きい", 0, u"ki"},
      {u"ときゃっ", 1, u"kya?"}, {u"きゃっ", 2, nullptr},    // っ alone has no row
      {u"はな", 0, u"ha"},       {u"は\u3000な", 0, u"wa"},  // the space is part of the key
      {u"は", 0, u"ha"},    // a key longer than the rest does not fit
      {u"き", 1, nullptr},  // past the end
      {u"き", TextView::npos, nullptr},
  };
  for (const auto& c : cases) {
    const ConversionRow* row = LongestMatch(table, c.text, c.p);
    if (!c.value) {
      EXPECT_EQ(row, nullptr) << TextToUtf8(c.text) << " @" << c.p;
    } else {
      ASSERT_NE(row, nullptr) << TextToUtf8(c.text) << " @" << c.p;
      EXPECT_EQ(row->value, c.value) << TextToUtf8(c.text) << " @" << c.p;
    }
  }
}

TEST(ConversionTable, RowsPutInFrontWinOverEveryFileRow) {
  ConversionTable table = TableOf({{u"とうきょうと", u"long"}, {u"と", u"to"}});
  table.InsertAt(0, u"とう", u"$A$");
  table.InsertAt(0, u"とうきょう", u"$B$");
  // Both front rows beat the longer file row とうきょうと, which also fits. So LongestMatch takes the
  // first fitting row in table order, and front rows sit before the length-ordered file rows. With
  // とうか, $B$ does not fit, so $A$ wins.
  EXPECT_EQ(LongestMatch(table, u"とうきょうと", 0)->value, u"$B$");
  EXPECT_EQ(LongestMatch(table, u"とうか", 0)->value, u"$A$");
  EXPECT_EQ(ExactMatch(table, u"と")->value, u"to");
}

TEST(ConversionTable, ExactMatchTakesTheFirstOfEqualKeys) {
  ConversionTable table = TableOf({{u"ka", u"first"}, {u"kya", u"kya"}, {u"ka", u"second"}});
  EXPECT_EQ(ExactMatch(table, u"ka")->value, u"first");
  EXPECT_EQ(ExactMatch(table, u"k"), nullptr);
  EXPECT_EQ(ExactMatch(table, u""), nullptr);
  // a row put in front of an equal key wins, and the lookups follow the shift
  table.InsertAt(0, u"ka", u"front");
  EXPECT_EQ(ExactMatch(table, u"ka")->value, u"front");
  EXPECT_EQ(ExactMatch(table, u"kya")->value, u"kya");
}

TEST(LoadConversionTable, SameOrderAsInsertingRowByRow) {
  // Keys of mixed lengths in shuffled order, some repeated.
  std::vector<std::pair<Text, Text>> rows;
  // Keys are one to five copies of one of seven letters. Because 5 and 7 share no factor, the 300
  // rows use 35 distinct keys, 20 of them nine times and 15 eight times.
  for (int i = 0; i < 300; ++i)
    rows.push_back({Text(static_cast<size_t>(1 + i % 5), static_cast<char16_t>(u'a' + i % 7)),
                    Text(1, static_cast<char16_t>(u'0' + i % 10))});
  // The fixed seed gives the same shuffle on every run with one standard library.
  std::shuffle(rows.begin(), rows.end(), std::mt19937(7));
  Text file;
  ConversionTable expected;
  for (const auto& [k, v] : rows) {
    file += k + u"," + v + u"\r\n";
    InsertByKeyLength(expected, k, v);
  }
  JdataFolder folder;
  folder.Write("t.txt", file);
  const auto loaded = LoadConversionTable(folder.Path("t.txt"));
  // The loader must give exactly the order of inserting row by row. Repeated keys must then
  // resolve through ExactMatch to the same first value.
  EXPECT_EQ(Keys(loaded.table), Keys(expected));
  for (const auto& [k, v] : rows)
    EXPECT_EQ(ExactMatch(loaded.table, k)->value, ExactMatch(expected, k)->value);
}

TEST(LoadConversionTable, OnlyLinesOfExactlyTwoFieldsAreRows) {
  JdataFolder folder;
  // The one-field remark and the blank line are not rows. A lone \r also ends a line, so
  // き,ki,extra and く are separate skipped lines. Quoting keeps blanks and commas inside a field.
  folder.Write("kana_rome.txt",
               u"# a remark of several words\n"
               u"\n"
               u"か,ka\r\n"
               u"き,ki,extra\r"      // three fields: skipped
               u"く\n"               // one field: skipped
               u"\"は \",\"w a\"\n"  // quoted key and value keep their blanks
               u"\"へ,\",e\n"
               u"か,second\n");
  const auto loaded = LoadConversionTable(folder.Path("kana_rome.txt"));
  ASSERT_EQ(loaded.state, FileState::Ok);
  // The two-character keys は and へ, come before the one-character か rows, which stay in file
  // order.
  EXPECT_EQ(Keys(loaded.table), (std::vector<Text>{u"は =w a", u"へ,=e", u"か=ka", u"か=second"}));
  EXPECT_EQ(ExactMatch(loaded.table, u"き"), nullptr);
}

// The same two rows, written in three encodings, must load to identical tables. Bytes keeps the
// NULs that fill the UTF-16 forms.
TEST(LoadConversionTable, Utf16WithMarkAndShiftJisWithoutMarkGiveTheSameTable) {
  JdataFolder folder;
  // かっ,ka? / は　,wa  — UTF-16LE with its mark, and the same in CP932
  const std::string utf16 =
      Bytes("\xFF\xFE\x4B\x30\x63\x30,\0k\0a\0?\0\r\0\n\0\x6F\x30\x00\x30,\0w\0a\0\r\0\n\0");
  const std::string sjis("\x82\xA9\x82\xC1,ka?\r\n\x82\xCD\x81\x40,wa\r\n");
  const std::string utf16be =
      Bytes("\xFE\xFF\x30\x4B\x30\x63\0,\0k\0a\0?\0\r\0\n\x30\x6F\x30\x00\0,\0w\0a\0\r\0\n");
  folder.WriteBytes("le.txt", utf16);
  folder.WriteBytes("sjis.txt", sjis);
  folder.WriteBytes("be.txt", utf16be);
  const auto le = LoadConversionTable(folder.Path("le.txt")).table;
  EXPECT_EQ(Keys(le), (std::vector<Text>{u"かっ=ka?", u"は\u3000=wa"}));
  EXPECT_EQ(Keys(LoadConversionTable(folder.Path("sjis.txt")).table), Keys(le));
  EXPECT_EQ(Keys(LoadConversionTable(folder.Path("be.txt")).table), Keys(le));
}

TEST(LoadConversionTable, MissingEmptyAndUnreadableFiles) {
  JdataFolder folder;
  const auto missing = LoadConversionTable(folder.Path("none.txt"));
  EXPECT_EQ(missing.state, FileState::Missing);
  EXPECT_TRUE(missing.table.empty());

  folder.Write("remarks.txt", u"only remarks here\n\n");
  const auto noRows = LoadConversionTable(folder.Path("remarks.txt"));
  // Ok means the file was read, not that it has rows.
  EXPECT_EQ(noRows.state, FileState::Ok);
  EXPECT_TRUE(noRows.table.empty());

  // The text ends at the NUL, so c,d after it is never read.
  folder.WriteBytes("nul.txt", Bytes("a,b\n\0c,d\n"));  // a NUL ends the text
  EXPECT_EQ(Keys(LoadConversionTable(folder.Path("nul.txt")).table), (std::vector<Text>{u"a=b"}));

  // A folder in the file's place cannot be read. The error must name the file.
  folder.MakeUnreadable("bad.txt");
  const auto bad = LoadConversionTable(folder.Path("bad.txt"));
  EXPECT_TRUE(bad.Unreadable());
  EXPECT_NE(bad.error.find("bad.txt"), std::string::npos);
}

TEST(LoadProperNounTable, FourFieldsAndReverseFileOrder) {
  JdataFolder folder;
  folder.Write("n_special.txt",
               u"# kana, token, thai, tail\n"
               u"とうきょう,$TOKYO$,โตเกียว,地名ですか？\n"
               u"きょうと,$KYOTO$,เกียวโต\n"  // three fields: not a row here
               u"おおさか,$OSAKA$,โอซากะ,地名の大阪ですか？\n");
  const auto loaded = LoadProperNounTable(folder.Path("n_special.txt"));
  // The three-field line is dropped, and the remaining rows come in reverse file order, so おおさか is
  // at index 0 and とうきょう at 1.
  ASSERT_EQ(loaded.table.size(), 2u);
  EXPECT_EQ(loaded.table[0].kana, u"おおさか");
  EXPECT_EQ(loaded.table[1].token, u"$TOKYO$");
  EXPECT_EQ(loaded.table[1].tail, u"地名ですか？");
  // the same three-field line is not a row of a two-field file either way
  folder.Write("kana_rome.txt", u"きょうと,$KYOTO$,เกียวโต\n");
  EXPECT_TRUE(LoadConversionTable(folder.Path("kana_rome.txt")).table.empty());
}

}  // namespace
}  // namespace quorvel
