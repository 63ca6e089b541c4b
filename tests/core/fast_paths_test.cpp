// The indexed word lists against the plain reading they stand for: the
// exception match against a walk through the rows in file order, and the
// pre-segmentation against one ReplaceAll per word in file order. Texts and
// lists are drawn from a few letters, so that words overlap, repeat, begin
// one another and stand next to each other all the time.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "kernel/thai_letters.h"
#include "pipeline/convert_thai.h"
#include "text/replace_all.h"
#include "text/text_file.h"
#include "pipeline/word_lists.h"
#include "plain_reading.h"
#include "scanner/exception_match.h"

namespace quorvel {
namespace {

using plain_reading::PlainFirstMatch;
using plain_reading::PlainPreSegment;

// ---- generated texts and lists ---------------------------------------------------

class Generator {
 public:
  explicit Generator(uint32_t seed) : engine_(seed) {}

  size_t Below(size_t n) { return engine_() % n; }

  // Letters of alphabet; a blank now and then when blanks is set.
  Text Word(TextView alphabet, size_t maxLength, bool blanks) {
    Text word;
    for (size_t n = Below(maxLength + 1); n > 0; --n)
      word += blanks && Below(8) == 0 ? u' ' : alphabet[Below(alphabet.size())];
    return word;
  }

  // An exception line of four fields (a word with a blank quoted), now and
  // then a line that is no row; flagged for cutting out about one time in three.
  Text ExceptionLine(TextView alphabet, size_t maxLength) {
    if (Below(20) == 0) return u"ก,k";  // three fields: not a row
    const Text word = Word(alphabet, maxLength, true);
    Text line = u"\"";
    line.append(word).append(u"\",r").push_back(static_cast<char16_t>(u'0' + Below(10)));
    return line.append(u",カ,").append(Below(3) == 0 ? u"1" : u"");
  }

 private:
  std::mt19937 engine_;
};

// ก and ข, two following signs (า, ่) that stop a word before them, and a blank.
constexpr char16_t kSmallAlphabet[] = u"กขา่ ";

ThaiWordLists RandomLists(Generator& g, TextView alphabet, size_t rows, size_t maxLength) {
  WordListFiles lists;
  lists.fixedCutPresent = true;
  for (size_t n = g.Below(rows); n > 0; --n) {
    Text word = g.Word(alphabet, maxLength, true);
    if (!word.empty()) lists.fixedCutWords.push_back(std::move(word));
  }
  std::vector<Text> lines;
  for (size_t n = g.Below(rows); n > 0; --n) lines.push_back(g.ExceptionLine(alphabet, maxLength));
  lists.exceptionPresent = true;
  lists.exceptions = ExceptionList::FromLines(lines);
  return ThaiWordLists(std::move(lists));
}

std::string Show(TextView text) {
  std::string quoted(1, '"');
  return quoted.append(TextToUtf8(text)).append(1, '"');
}

std::string Show(const ThaiWordLists& lists) {
  std::string out = "cut:";
  for (const Text& word : lists.FixedCutWords()) out.append(" ").append(Show(word));
  out += "\nrows:";
  for (const ExceptionRow& row : lists.Exceptions().Rows())
    out.append(" ").append(Show(row.thai)).append(row.preSplit ? "/1" : "");
  return out;
}

// ---- the comparisons -------------------------------------------------------------

TEST(FastPaths, ExceptionMatchFindsTheFirstRowInFileOrder) {
  Generator g(1);
  for (int round = 0; round < 3000; ++round) {
    const ThaiWordLists lists = RandomLists(g, kSmallAlphabet, 12, 4);
    const Text text = g.Word(kSmallAlphabet, 16, true);
    for (long p = 1; p <= static_cast<long>(text.size()) + 1; ++p) {
      const ExceptionRow* expected = PlainFirstMatch(lists.Exceptions(), text, p);
      ASSERT_EQ(lists.Exceptions().FirstMatch(text, p), expected)
          << "text " << Show(text) << " at " << p << "\n"
          << Show(lists);
    }
  }
}

TEST(FastPaths, ExceptionMatchStaysRightWithManyRowsOfOneFirstLetter) {
  // 10,000 rows over three letters: every word shares its first letters with
  // thousands of others, and many are listed more than once.
  Generator g(2);
  std::vector<Text> lines;
  for (int i = 0; i < 10000; ++i) lines.push_back(g.ExceptionLine(u"กขา", 9));
  const ExceptionList list = ExceptionList::FromLines(lines);
  const Text text = g.Word(u"กขา", 400, false);
  for (long p = 1; p <= static_cast<long>(text.size()) + 1; ++p)
    ASSERT_EQ(list.FirstMatch(text, p), PlainFirstMatch(list, text, p)) << "at " << p;
}

TEST(FastPaths, PreSegmentGivesWhatReplaceAllGivesWordByWord) {
  Generator g(3);
  for (int round = 0; round < 3000; ++round) {
    const ThaiWordLists lists = RandomLists(g, kSmallAlphabet, 10, 4);
    const Text text = g.Word(kSmallAlphabet, 24, true);
    const Text expected = PlainPreSegment(text, lists);
    ASSERT_EQ(Show(lists.PreSegment(text)), Show(expected)) << Show(lists);
  }
}

TEST(FastPaths, PreSegmentOfAListTooLongForOnePass) {
  // Enough words over enough letters that the list is applied in several
  // passes; words of two to four letters, so that many occur in the text.
  Generator g(4);
  Text alphabet;
  for (char16_t c = u'\u0E01'; c <= u'\u0E2E'; ++c) alphabet += c;
  for (char16_t c = u'\u0041'; c <= u'\u005A'; ++c) alphabet += c;
  for (char16_t c = u'\u3041'; c <= u'\u3060'; ++c) alphabet += c;
  WordListFiles files;
  files.fixedCutPresent = files.exceptionPresent = true;
  for (int i = 0; i < 40000; ++i) {
    Text word = g.Word(alphabet, 14, false);
    if (word.size() < 2) word = Text(alphabet.substr(g.Below(alphabet.size() - 2), 2));
    files.fixedCutWords.push_back(i % 3 == 0 ? word.substr(0, 2 + g.Below(3)) : word);
  }
  const ThaiWordLists lists(std::move(files));
  const Text text = g.Word(alphabet.substr(0, 12), 3000, false);
  EXPECT_EQ(Show(lists.PreSegment(text)), Show(PlainPreSegment(text, lists)));
}

TEST(FastPaths, PreSegmentWithManyBlanksAtOnePlace) {
  // Before and after one place, n letters all different: the words are the
  // text's n prefixes from there and its n suffixes up to there, longest
  // first, so 2n blanks go to that one place. 127 is the longest word a
  // byte-wide count takes; 200 goes past it.
  for (const char16_t n : {char16_t{127}, char16_t{200}}) {
    Text before, after;
    for (char16_t i = 0; i < n; ++i) {
      before += static_cast<char16_t>(u'\u4E00' + i);
      after += static_cast<char16_t>(u'\u5000' + i);
    }
    WordListFiles files;
    files.fixedCutPresent = true;
    for (size_t k = n; k > 0; --k) {
      files.fixedCutWords.push_back(after.substr(0, k));
      files.fixedCutWords.push_back(before.substr(n - k));
    }
    const ThaiWordLists lists(std::move(files));
    const Text text = u"ก" + before + after + u"ข";
    const Text expected = PlainPreSegment(text, lists);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), u' '), 4 * n);
    EXPECT_EQ(Show(lists.PreSegment(text)), Show(expected)) << "n = " << int{n};
  }
}

TEST(FastPaths, LinesJoinedAsTheRowsComeMatchTheKeptTable) {
  // Syllables, lone consonants, ๆ after them and first, silent letters (์),
  // digits, Latin letters and tildes, blanks, and the words of a small list.
  constexpr char16_t kLetters[] = u"กขนมสรหา่้ิีุเแโไั์ๆ๑๒ab~ ";
  const ExceptionList exceptions =
      ExceptionList::FromLines({u"กา,kaa,ガー,", u"นม,nom,ノム,1", u"สร,sɔɔn,ソーン,"});
  Generator g(5);
  for (int round = 0; round < 2000; ++round) {
    WordListFiles files;
    files.exceptionPresent = true;
    files.exceptions = exceptions;
    const ThaiWordLists lists(std::move(files));
    ThaiOptions opts;
    opts.keepUnderbars = g.Below(2) != 0;
    const Text text = g.Word(kLetters, 30, false);
    SyllableTable table;
    const ThaiConversion kept = ConvertThaiWithRows(text, lists, opts, table);
    const ThaiConversion joined = ConvertThai(text, lists, opts);
    SCOPED_TRACE(Show(text));
    EXPECT_EQ(Show(joined.syllables), Show(kept.syllables));
    EXPECT_EQ(Show(joined.phonetic), Show(kept.phonetic));
    EXPECT_EQ(Show(joined.katakana), Show(kept.katakana));
    EXPECT_EQ(Show(joined.rules), Show(kept.rules));
    EXPECT_EQ(Show(kept.syllables), Show(JoinColumn(table, Column::Thai, u"_")));
  }
}

}  // namespace
}  // namespace quorvel
