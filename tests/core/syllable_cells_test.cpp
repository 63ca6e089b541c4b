// The syllable cells of a conversion: a cell per rule row, a listed word
// divided syllable by syllable (its letters shared out among the syllables of
// its reading), a number whole. Checked on a table of words whose division is
// not obvious, then as properties over every shipped listed word and over
// running text made from them, with every option.
#include "pipeline/syllable_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "kernel/tone.h"
#include "pipeline/convert_thai.h"
#include "pipeline/listed_word_division.h"
#include "pipeline/word_lists.h"
#include "rules/rule_numbers.h"
#include "text/text_file.h"

namespace quorvel {
namespace {

const std::filesystem::path kTdata = std::filesystem::path(QUORVEL_SOURCE_DATA_DIR) / "tdata";

ThaiWordLists ListsOf(std::vector<Text> exceptionLines) {
  WordListFiles files;
  files.fixedCutPresent = true;
  files.exceptionPresent = true;
  files.exceptions = ExceptionList::FromLines(exceptionLines);
  return ThaiWordLists(std::move(files));
}

std::vector<SyllableCell> CellsOf(TextView input, const ThaiWordLists& lists,
                                  const ThaiOptions& opts = {}) {
  SyllableTable rows;
  ConvertThaiWithRows(input, lists, opts, rows);
  return SyllableCells(rows.Rows());
}

// The cells' Thai as a reader checks it: "|" between cells, a linking
// syllable as its shared letter in brackets.
std::string Division(const std::vector<SyllableCell>& cells) {
  std::string out;
  for (const SyllableCell& cell : cells) {
    if (!out.empty()) out += "|";
    out += cell.thai.empty() ? "(" + TextToUtf8(cell.sharedLetter) + ")" : TextToUtf8(cell.thai);
  }
  return out;
}

// ---- Words whose division is not obvious -------------------------------------

TEST(ListedWordDivision, WordsWhoseDivisionIsNotObvious) {
  struct Case {
    const char* what;
    const char16_t* row;  // a line of the exception list
    const char* division;
  };
  const Case cases[] = {
      {"linking syllable: ท closes wít and opens thá",
       u"วิทยา,\"wít thá yaa\",\"ウィッ¯ タ¯ ヤー\",", "วิท|(ท)|ยา"},
      {"linking syllable in a compound", u"ผลไม้,\"phǒn lá máay\",\"ポン↗ ラ¯ マーイ¯\",",
       "ผล|(ล)|ไม้"},
      {"linking syllable before a final ร", u"ราชการ,\"râat chá kaan\",\"ラーッ↘ チャ¯ カーン\",",
       "ราช|(ช)|การ"},
      {"a letter that opens a syllable is not also a final",
       u"จันทบุรี,\"can thá bù rii\",\"ヂャン タ¯ ブ_ リー\",", "จัน|ท|บุ|รี"},
      {"implicit vowels, no final written", u"สวัสดี,\"sà wàt dii\",\"サ_ ワッ_ ディー\",", "ส|วัส|ดี"},
      {"ฤ as a syllable of its own", u"พฤหัส,\"phá rɯ́ hàt\",\"パ¯ ル¯ ハッ_\",", "พ|ฤ|หัส"},
      {"ฤ in a cluster, then a linking syllable", u"ทฤษฎี,\"thrít sà dii\",\"トリッ¯ サ_ ディー\",",
       "ทฤษ|(ษ)|ฎี"},
      {"ฤๅ keeps its ๅ", u"ฤๅษี,\"rɯɯ sǐi\",\"ルー スィー↗\",", "ฤๅ|ษี"},
      {"an unwritten ɔɔ after บ", u"บริการ,\"bɔɔ rí kaan\",\"ボォー リ¯ カーン\",", "บ|ริ|การ"},
      {"รร as a final n shared as the next onset", u"บรรษัท,\"ban ná sàt\",\"バン ナ¯ サット_\",",
       "บรร|(ร)|ษัท"},
      {"รร before a final ม shared", u"กรรมการ,\"kam má kaan\",\"ガム マ¯ カーン\",",
       "กรรม|(ม)|การ"},
      {"a final ร after a silent-marked ย", u"อาจารย์,\"ʔaa caan\",\"アー ヂャーン\",", "อา|จารย์"},
      {"silent ร before the final", u"สามารถ,\"sǎa mâat\",\"サー↗ マーッ↘\",", "สา|มารถ"},
      {"silent ห before a sonorant", u"ใบหน้า,\"bay nâa\",\"バイ ナー↘\",", "ใบ|หน้า"},
      {"silent ร of ทร", u"ก้อนทราย,\"kɔ̂ɔn saay\",\"ゴォーン↘ サーイ\",", "ก้อน|ทราย"},
      {"a cluster shared with the syllable before",
       u"จักรยาน,\"càk krà yaan\",\"ヂャック_ グラ_ ヤーン\",", "จั|กร|ยาน"},
      {"a leading vowel written before the syllable's consonant",
       u"ภาษาไทย,\"phaa sǎa thay\",\"パー サー↗ タイ\",", "ภา|ษา|ไทย"},
      {"silent letters at the end with ์",
       u"วิทยาศาสตร์,\"wít thá yaa sàat\",\"ウィッ¯ タ¯ ヤー サーッ_\",", "วิท|(ท)|ยา|ศาสตร์"},
      {"ๆ repeats the syllable before", u"เล็กๆ,\"lék lék\",\"レック¯ レック¯\",", "เล็ก|ๆ"},
      {"ฯ stays with the last syllable", u"กรุงเทพฯ,\"kruŋ thêep\",\"グルング テープ↘\",",
       "กรุง|เทพฯ"},
      {"ๆ and ฯ in one word", u"ต่างๆนาๆฯ,\"tàaŋ tàaŋ naa naa\",\"ターング_ ターング_ ナー ナー\",",
       "ต่าง|ๆ|นา|ๆฯ"},
  };
  for (const Case& c : cases) {
    const ThaiWordLists lists = ListsOf({c.row});
    const Text word = Text(TextView(c.row).substr(0, TextView(c.row).find(u',')));
    EXPECT_EQ(Division(CellsOf(word, lists)), c.division) << c.what;
  }
}

TEST(ListedWordDivision, CellsCarryTheirOwnReadingsAndTheListedRuleNumber) {
  const ThaiWordLists lists = ListsOf({u"วิทยา,\"wít thá yaa\",\"ウィッ¯ タ¯ ヤー\","});
  const std::vector<SyllableCell> cells = CellsOf(u"วิทยา", lists);
  ASSERT_EQ(cells.size(), 3u);
  const char16_t* phonetic[] = {u"wít", u"thá", u"yaa"};
  const char16_t* katakana[] = {u"ウィッ¯", u"タ¯", u"ヤー"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(cells[i].phonetic, phonetic[i]);
    EXPECT_EQ(cells[i].katakana, katakana[i]);
    EXPECT_EQ(cells[i].rule, rule_number::kListedWord);
    EXPECT_TRUE(cells[i].listed);
  }
  EXPECT_EQ(cells[1].sharedLetter, u"ท");
  EXPECT_EQ(cells[0].sharedLetter, u"");
}

TEST(SyllableCells, RowsThatStayOneCell) {
  const ThaiWordLists lists = ListsOf({
      // two syllables in the phonetic, three in the katakana: not divided
      u"ขนม,\"khà nǒm\",\"カ_ ノ ム↗\",",
      u"ไทย,thay,タイ,",
  });
  struct Case {
    const char* what;
    const char16_t* input;
    const char* division;
    std::vector<int> rules;
  };
  const Case cases[] = {
      {"readings that disagree on the syllables", u"ขนม", "ขนม", {500}},
      {"a one-syllable listed word", u"ไทย", "ไทย", {500}},
      {"rule rows, a lone consonant among them", u"สบาย", "ส|บาย", {201, 160}},
      {"a number read out", u"๒๕", "ยี่สิบห้า", {800}},
      {"characters passed through", u"a,b", "a|,|b", {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const std::vector<SyllableCell> cells = CellsOf(c.input, lists);
    std::vector<int> rules;
    for (const SyllableCell& cell : cells) rules.push_back(cell.rule);
    EXPECT_EQ(rules, c.rules) << c.what;
    if (c.rules != std::vector<int>{800}) EXPECT_EQ(Division(cells), c.division) << c.what;
  }
  const std::vector<SyllableCell> number = CellsOf(u"๒๕", lists);
  ASSERT_EQ(number.size(), 1u);
  EXPECT_NE(number[0].phonetic.find(u' '), Text::npos) << "the whole reading of the number";
}

TEST(SyllableCells, RepetitionAndSilentLettersFollowTheRowTheyJoin) {
  const ThaiWordLists lists =
      ListsOf({u"ช้าๆ,\"cháa cháa\",\"チャー¯ チャー¯\",", u"สะอาด,\"sà ʔàat\",\"サ_ アーッ_\","});
  // ๆ after a listed word: the word's cells again, under rule 400.
  std::vector<SyllableCell> cells = CellsOf(u"สะอาด ๆ", lists);
  EXPECT_EQ(Division(cells), "สะ|อาด|สะ|อาด");
  EXPECT_EQ(cells[2].rule, rule_number::kRepetition);
  EXPECT_TRUE(cells[2].listed);
  // A consonant silenced by ์ joins the listed word's last syllable.
  cells = CellsOf(u"สะอาดร์", lists);
  EXPECT_EQ(Division(cells), "สะ|อาดร์");
}

TEST(SyllableCells, AnEmptyTableHasNoCells) {
  EXPECT_TRUE(SyllableCells({}).empty());
  EXPECT_TRUE(DivideListedWord(u"", std::vector<TextView>{u"a"}).empty());
  EXPECT_TRUE(DivideListedWord(u"ก", {}).empty());
}

TEST(ToneOfPhonetic, ReadsTheToneMarkOfASyllable) {
  struct Case {
    const char16_t* phonetic;
    int tone;
  };
  const Case cases[] = {{u"maa", 1}, {u"kài", 2}, {u"khâaw", 3}, {u"khráp", 4}, {u"sǎam", 5},
                        {u"ʔɔɔ", 1}, {u",", 0},   {u"ก", 0},     {u"", 0},      {u"nɯ̀ŋ rɔ́ɔy", 2}};
  for (const Case& c : cases)
    EXPECT_EQ(ToneOfPhonetic(c.phonetic), c.tone) << TextToUtf8(c.phonetic);
}

// ---- Properties over the shipped list and running text -----------------------

// The sounds each consonant can open a syllable with, written out here as a
// reader of Thai knows them, apart from the program's tables.
// clang-format off
std::vector<std::u16string_view> OnsetSounds(char16_t c) {
  switch (c) {
    case u'ก': return {u"k"};
    case u'ข': case u'ฃ': case u'ค': case u'ฅ': case u'ฆ': return {u"kh"};
    case u'ง': return {u"ŋ"};
    case u'จ': return {u"c"};
    case u'ฉ': case u'ช': case u'ฌ': return {u"ch"};
    case u'ซ': case u'ศ': case u'ษ': case u'ส': return {u"s"};
    case u'ญ': case u'ย': return {u"y"};
    case u'ฎ': case u'ด': return {u"d"};
    case u'ฏ': case u'ต': return {u"t"};
    case u'ฐ': case u'ฒ': case u'ถ': case u'ท': case u'ธ': return {u"th"};
    case u'ฑ': return {u"th", u"d"};
    case u'ณ': case u'น': return {u"n"};
    case u'บ': return {u"b"};
    case u'ป': return {u"p"};
    case u'ผ': case u'พ': case u'ภ': return {u"ph"};
    case u'ฝ': case u'ฟ': return {u"f"};
    case u'ม': return {u"m"};
    case u'ร': case u'ฤ': return {u"r"};
    case u'ล': case u'ฬ': case u'ฦ': return {u"l"};
    case u'ว': return {u"w"};
    case u'ห': case u'ฮ': return {u"h"};
    case u'อ': return {u"ʔ"};
    default: return {};
  }
}
// clang-format on

bool IsSonorantLetter(char16_t c) { return TextView(u"งญนมยรลว").find(c) != TextView::npos; }

// Whether the letters of a cell begin with one that can sound the onset of
// its phonetic (the first consonant sound of it: k of kr): past a leading
// vowel, a silent ห or อ before a sonorant, and the silent ร of ทร, สร, ศร,
// จร, ซร. ๆ sounds the syllable it repeats.
bool BeginsWithOnset(TextView thai, TextView phonetic) {
  size_t i = 0;
  if (i < thai.size() && thai[i] >= u'เ' && thai[i] <= u'ไ') ++i;
  if (i >= thai.size()) return false;
  if (thai[i] == u'ๆ') return true;
  Text onset;
  for (char16_t c : phonetic) {
    if (TextView(u"aeiouɛɔɯəʉ").find(c) != TextView::npos) break;
    onset.push_back(c);
  }
  if (onset.empty()) onset = u"ʔ";
  // A loanword may write an unaspirated sound with the aspirated letter
  // (ทรี trii, คอ kɔɔ): th, kh, ph, ch also sound t, k, p, c.
  auto opens = [&](char16_t c) {
    for (TextView sound : OnsetSounds(c)) {
      if (TextView(onset).starts_with(sound)) return true;
      if (sound.size() == 2 && sound[1] == u'h' && TextView(onset).starts_with(sound.substr(0, 1)))
        return true;
    }
    return false;
  };
  const char16_t next = i + 1 < thai.size() ? thai[i + 1] : u'\0';
  if (opens(thai[i])) return true;
  if ((thai[i] == u'ห' && IsSonorantLetter(next)) || (thai[i] == u'อ' && next == u'ย'))
    return opens(next);
  if (next == u'ร' && TextView(u"ทสศจซ").find(thai[i]) != TextView::npos)
    return onset == u"s" || onset == u"c" || (thai[i] == u'ส' && onset == u"r");  // เสริญ
  return false;
}

Text Joined(const std::vector<Text>& texts) {
  Text out;
  for (const Text& t : texts) out += t;
  return out;
}

// Checks the cells of one conversion against its rows; returns a description
// of the first fault, or nothing.
std::string CellFault(TextView input, const SyllableTable& table,
                      const std::vector<SyllableCell>& cells) {
  const std::string where = "input " + TextToUtf8(input) + ": ";
  Text rowsThai, cellsThai;
  std::vector<Text> expectedPhonetic, expectedKatakana, cellPhonetic, cellKatakana;
  int copied = 0;
  for (const SyllableRow& row : table.Rows()) {
    rowsThai += row.thai;
    if (row.rule != rule_number::kRepetition) copied = row.rule;
    if (copied == rule_number::kListedWord) {
      for (TextView p : SplitAtBlanks(row.phonetic)) expectedPhonetic.emplace_back(p);
      for (TextView k : SplitAtBlanks(row.katakana)) expectedKatakana.emplace_back(k);
    } else {  // a rule row is one syllable, a number one cell
      expectedPhonetic.push_back(row.phonetic);
      expectedKatakana.push_back(row.katakana);
    }
  }
  // The cells of each row: a listed word (or ๆ after one) has one per
  // syllable of its reading.
  size_t c = 0;
  copied = 0;
  for (const SyllableRow& row : table.Rows()) {
    if (row.rule != rule_number::kRepetition) copied = row.rule;
    const size_t pieces = copied == rule_number::kListedWord
                              ? std::max<size_t>(1, SplitAtBlanks(row.phonetic).size())
                              : 1;
    if (c + pieces > cells.size()) return where + "too few cells";
    for (size_t i = c; pieces > 1 && i < c + pieces; ++i) {
      if (cells[i].thai == row.thai)
        return where + "a cell holds the whole word " + TextToUtf8(row.thai);
      if (!cells[i].thai.empty() && !BeginsWithOnset(cells[i].thai, cells[i].phonetic))
        return where + "cell " + TextToUtf8(cells[i].thai) + " does not begin with the onset of " +
               TextToUtf8(cells[i].phonetic);
      if (cells[i].thai.empty() && cells[i].sharedLetter.empty())
        return where + "an empty cell without its shared letter";
    }
    c += pieces;
  }
  for (const SyllableCell& cell : cells) {
    cellsThai += cell.thai;
    cellPhonetic.push_back(cell.phonetic);
    cellKatakana.push_back(cell.katakana);
  }
  if (cellsThai != rowsThai)
    return where + "Thai " + TextToUtf8(cellsThai) + " != " + TextToUtf8(rowsThai);
  if (cellPhonetic != expectedPhonetic)
    return where + "phonetic " + TextToUtf8(Joined(cellPhonetic)) +
           " != " + TextToUtf8(Joined(expectedPhonetic));
  if (cellKatakana != expectedKatakana)
    return where + "katakana " + TextToUtf8(Joined(cellKatakana)) +
           " != " + TextToUtf8(Joined(expectedKatakana));
  return {};
}

// Every combination of the five Thai options.
std::vector<ThaiOptions> EveryOption() {
  std::vector<ThaiOptions> all;
  for (int bits = 0; bits < 32; ++bits)
    all.push_back(
        {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0});
  return all;
}

class ShippedListCells : public ::testing::Test {
 protected:
  static ThaiWordLists Load(const ThaiOptions& opts) {
    ThaiWordListsLoad load = LoadThaiWordLists(kTdata, opts);
    EXPECT_TRUE(load.error.empty()) << load.error;
    EXPECT_TRUE(load.lists.ExceptionPresent());
    return std::move(load.lists);
  }
};

TEST_F(ShippedListCells, EveryListedWordDividesByItsReading) {
  for (const bool typeB : {false, true}) {
    ThaiOptions opts;
    opts.typeB = typeB;
    const ThaiWordLists lists = Load(opts);
    size_t divided = 0;
    for (const ExceptionRow& row : lists.Exceptions().Rows()) {
      const std::vector<TextView> syllables = SplitAtBlanks(row.phonetic);
      if (syllables.size() < 2) continue;
      EXPECT_EQ(syllables.size(), SplitAtBlanks(row.katakana).size()) << TextToUtf8(row.thai);
      SyllableTable table;
      table.AddSyllable(rule_number::kListedWord, row.thai, row.phonetic, row.katakana);
      const std::vector<SyllableCell> cells = SyllableCells(table.Rows());
      const std::string fault = CellFault(row.thai, table, cells);
      EXPECT_EQ(fault, "") << (typeB ? "B-type" : "A-type");
      divided += fault.empty();
    }
    EXPECT_GT(divided, 5000u) << "the shipped list has thousands of words of several syllables";
  }
}

TEST_F(ShippedListCells, RunningTextWithEveryOption) {
  // Running text made from listed words, with rule words, numbers, marks and
  // Latin letters between them, the same texts under every option.
  std::mt19937 random(16);
  const ThaiWordLists plain = Load({});
  const auto& rows = plain.Exceptions().Rows();
  const TextView between[] = {u"",  u" ",  u"ๆ", u"ฯ", u"๑๒", u"ab", u"กิน", u"สบาย",
                              u"ร์", u"ไป", u"ก", u"เ", u"ะ",  u",",  u"ๆๆ", u"ค่ะ"};
  std::vector<Text> texts;
  for (int i = 0; i < 200; ++i) {
    Text text;
    const int words = 1 + static_cast<int>(random() % 8);
    for (int w = 0; w < words; ++w) {
      text += rows[random() % rows.size()].thai;
      text += between[random() % std::size(between)];
    }
    texts.push_back(std::move(text));
  }
  for (const ThaiOptions& opts : EveryOption()) {
    const ThaiWordLists lists = Load(opts);
    for (const Text& text : texts) {
      SyllableTable table;
      ConvertThaiWithRows(text, lists, opts, table);
      const std::vector<SyllableCell> cells = SyllableCells(table.Rows());
      ASSERT_EQ(CellFault(text, table, cells), "");
    }
  }
}

}  // namespace
}  // namespace quorvel
