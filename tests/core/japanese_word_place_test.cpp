// The spelling option (officialSpelling): each syllable spelled by its place in
// the word. The rules on token lists, the option inside 変換2 beside lengthenAO
// and the glottal-stop settling, and the shipped tables with it: every token
// it writes has a Thai row, a table of words that shows each rule with the
// option and without, and the names and words of tests/cli/japanese_names.tsv.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "commands.h"
#include "japanese/token_steps.h"
#include "japanese_fixture.h"
#include "text/text_file.h"

namespace quorvel {
namespace {

using testing::JdataFolder;

Text Spell(TextView tokens) {
  std::vector<Text> list = SplitTokens(tokens);
  SpellByWordPlace(list);
  return JoinSpaced(list);
}

struct Case {
  const char16_t *before, *after;
};

void ExpectSpelled(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(Spell(c.before), c.after) << TextToUtf8(c.before);
}

TEST(SpellByWordPlace, FirstSyllableAspiratedAndGAsKoKai) {
  ExpectSpelled({
      {u"ka ka", u"khaa ka"},
      {u"ta ta", u"thaa ta"},
      {u"pa pa", u"phaa pa"},
      {u"ci ci", u"chi ci"},
      {u"ŋa ŋa", u"gaa ŋa"},
      {u"kyoo to", u"khyoo to"},
      {u"kwa", u"khwa"},
      {u"tyu", u"thyu?"},
      {u"pyoo", u"phyoo"},
      {u"ŋyoo ŋwa", u"gyoo ŋwa"},
      // つ, the fricatives and what is aspirated already stay
      {u"tsu ki", u"tsuu ki"},
      {u"shi sa", u"shi sa"},
      {u"kha ta", u"khaa ta"},
      {u"ga ka", u"gaa ka"},
      // only the first token of each word
      {u"ka $SP$ ka ka", u"kha $SP$ khaa ka"},
  });
}

TEST(SpellByWordPlace, OpenVowelsLongInsideAWordAndShortAtItsEnd) {
  ExpectSpelled({
      {u"sa sa", u"saa sa"},
      {u"ne ne", u"nee ne"},
      {u"mo mo", u"moo mo"},
      {u"su su", u"suu su?"},
      {u"mi mi", u"mi mi"},
      {u"a i u e o", u"aa i uu ee o"},
      // long vowels and ai stay, word-final ones too
      {u"saa soo see suu sii", u"saa soo see suu sii"},
      {u"sai sai", u"sai sai"},
      {u"kyu kya", u"khyuu kya"},
      {u"ryo kyu", u"ryoo kyu?"},
      {u"tsu", u"tsu?"},
      {u"u", u"u?"},
      // a closed syllable stays short
      {u"sat ta", u"sat ta"},
      {u"sak ka", u"sak ka"},
  });
}

TEST(SpellByWordPlace, NAndGlottalStopSettledFromTheNextSound) {
  ExpectSpelled({
      // ん: m b p -> Np (ม); k g ŋ -> Nk (ง); another letter -> Nt (น); end -> N? (ง)
      {u"saN? ma", u"saNp ma"},
      {u"saNp ba", u"saNp ba"},
      {u"saNp pa", u"saNp pa"},
      {u"saNk ka", u"saNk ka"},
      {u"saN? ŋa", u"saNk ŋa"},
      {u"saNt ta", u"saNt ta"},
      {u"saN? na", u"saNt na"},
      {u"saN? ra", u"saNt ra"},
      {u"saNt dza", u"saNt dza"},
      {u"saNt sha", u"saNt sha"},
      {u"saN? i", u"saNt i"},
      {u"saN? ya", u"saNt ya"},
      {u"saN? wa", u"saNt wa"},
      {u"saN? ha", u"saNt ha"},
      {u"saN?", u"saN?"},
      {u"saNk", u"saN?"},  // typed by hand at a word's end
      {u"saN? $SP$ ma", u"saN? $SP$ ma"},
      // っ: before が as before か; before a vowel or at the end it stays
      {u"sa? ŋa", u"sak ŋa"},
      {u"sa? a", u"sa? a"},
      {u"sa?", u"sa?"},
      // a vowel before つ is closed with t (มัตสึ); ai is not
      {u"ma tsu", u"mat tsu?"},
      {u"oo tsu ka", u"oot tsuu ka"},
      {u"sai tsu", u"sai tsu?"},
      {u"mit tsu", u"mit tsu?"},
      {u"maN? tsu", u"maNt tsu?"},
  });
}

TEST(SpellByWordPlace, WordsEndAtWordBreaksAndProperNounsWhichStay) {
  ExpectSpelled({
      {u"ka $SP$ ka", u"kha $SP$ kha"},
      {u"$SP$ ka ka $SP$", u"$SP$ khaa ka $SP$"},
      {u"$TOKYO$ ka ka", u"$TOKYO$ khaa ka"},
      {u"ka ka $TOKYO$", u"khaa ka $TOKYO$"},
      {u"kaN? $TOKYO$", u"khaN? $TOKYO$"},
      {u"$ka$ $", u"$ka$ $"},
      {u"", u""},
  });
}

TEST(SpellByWordPlace, TokensThatAreNoSyllableStayAndStillTakeTheirPlace) {
  ExpectSpelled({
      {u"? ka", u"? ka"},  // a lone closure is no syllable; ka is not the first token
      {u"N? ka", u"N? ka"},
      {u"- ka", u"- ka"},
      {u"漢 ka", u"漢 ka"},
      {u"ka 漢", u"khaa 漢"},
      {u"kaN? 漢", u"khaN? 漢"},  // no letter follows: ん keeps N?
      {u"Ka ka", u"Ka ka"},       // capitals are no notation of ours
      {u"kax ka", u"kax ka"},     // nor is the final x
      {u"zz ka", u"zz ka"},       // no vowel
  });
}

// The option as 変換2 runs it, on a small table: after the glottal stops are
// settled, in place of the lengthening, never on top of it.
class OfficialStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("rome_ipa.txt",
                  u"ka,ka\nta,ta\nga,ŋa\nka?,ka?\nkan,kaN?\nma,ma\nko,ko\nsu,su\ntsu,tsu\n"
                  u"tou,too\n$SP$,oops\n");
  }
  Text Run(TextView input, bool ao, bool official) {
    const StepResult r = RomajiToPhonetic(input, folder_.Files(), JapaneseOptions{ao, official});
    EXPECT_EQ(r.status, StepResult::Status::Done) << r.error;
    return r.text;
  }
  JdataFolder folder_;
};

TEST_F(OfficialStepTest, ActsAfterTheGlottalStopsAndMakesTheLengtheningNeedless) {
  struct Row {
    const char16_t *romaji, *off, *ao, *official;
  };
  const Row rows[] = {
      {u"ka ta ka", u"ka ta ka", u"kaa taa ka", u"khaa taa ka"},
      {u"ka? ta", u"kat ta", u"kat ta", u"khat ta"},
      {u"ka? ga", u"ka? ŋa", u"ka? ŋa", u"khak ŋa"},
      {u"kan ma", u"kaN? ma", u"kaN? ma", u"khaNp ma"},
      {u"kan ta", u"kaNt ta", u"kaNt ta", u"khaNt ta"},
      {u"kan", u"kaN?", u"kaN?", u"khaN?"},
      {u"su ko", u"su ko", u"su ko", u"suu ko"},
      {u"su ko $SP$ ka ga", u"su ko $SP$ ka ŋa", u"su ko $SP$ kaa ŋa", u"suu ko $SP$ khaa ŋa"},
      {u"ma tsu", u"ma tsu", u"maa tsu", u"mat tsu?"},
      {u"tou ka", u"too ka", u"too ka", u"thoo ka"},
      {u"zz ka", u"zz ka", u"zz ka", u"zz ka"},
  };
  for (const Row& r : rows) {
    const std::string what = TextToUtf8(r.romaji);
    EXPECT_EQ(Run(r.romaji, false, false), r.off) << what;
    EXPECT_EQ(Run(r.romaji, true, false), r.ao) << what;
    EXPECT_EQ(Run(r.romaji, false, true), r.official) << what;
    EXPECT_EQ(Run(r.romaji, true, true), r.official) << what << " (both options)";
  }
  std::filesystem::remove(folder_.Path("rome_ipa.txt"));
  EXPECT_EQ(RomajiToPhonetic(u"ka", folder_.Files(), JapaneseOptions{false, true}).status,
            StepResult::Status::Skipped);
}

// ---- the shipped tables ---------------------------------------------------

const JapaneseTables& Shipped() {
  static const JapaneseTables tables = [] {
    std::string error;
    auto loaded = LoadJapaneseTables(
        JapaneseFiles::InFolder(std::filesystem::path(QUORVEL_SOURCE_DATA_DIR) / "jdata"), error);
    if (!loaded) throw std::runtime_error(error);
    return std::move(*loaded);
  }();
  return tables;
}

struct Chain {
  Text phonetic, thai;
};

Chain Convert(TextView kana, JapaneseOptions opts, bool properNouns = false) {
  const ProperNounQuestion answer = [properNouns](const Text&) { return properNouns; };
  Chain c;
  c.phonetic = RomajiToPhonetic(KanaToRomaji(kana, Shipped(), answer), Shipped(), opts).text;
  c.thai = PhoneticToThai(c.phonetic, Shipped());
  return c;
}

constexpr JapaneseOptions kOff{false, false};
constexpr JapaneseOptions kOfficial{false, true};

bool IsThaiText(TextView text) {
  for (char16_t c : text)
    if (c != u' ' && (c < 0x0E00 || c > 0x0E7F)) return false;
  return true;
}

// Each phonetic token of the table (and its settled forms), first in a word,
// inside one and at its end, before each kind of sound: what the option makes
// of it has a Thai row.
TEST(OfficialShipped, EveryTokenTheOptionWritesHasAThaiRow) {
  const auto& t = Shipped();
  ASSERT_TRUE(t.romeIpa);
  const TextView befores[] = {u"", u"ka"};
  const TextView afters[] = {u"", u"ka", u"ma", u"ta", u"a", u"ŋa", u"tsu", u"$SP$"};
  std::set<Text> written;
  for (const auto& row : t.romeIpa->rows()) {
    std::vector<Text> forms{row.value};
    if (row.value.ends_with(u'?'))
      for (char16_t f : {u'k', u't', u'p'})
        forms.push_back(row.value.substr(0, row.value.size() - 1) + f);
    for (const Text& form : forms)
      for (TextView before : befores)
        for (TextView after : afters) {
          std::vector<Text> tokens;
          if (!before.empty()) tokens.emplace_back(before);
          tokens.push_back(form);
          if (!after.empty()) tokens.emplace_back(after);
          SpellByWordPlace(tokens);
          written.insert(tokens[before.empty() ? 0 : 1]);
        }
  }
  for (const Text& token : written) {
    if (token == u"?" || token == u"-") continue;
    const ConversionRow* row = ExactMatch(t.ipaThai, token);
    ASSERT_NE(row, nullptr) << TextToUtf8(token);
    EXPECT_TRUE(IsThaiText(row->value) && !row->value.empty()) << TextToUtf8(token);
  }
  // and every key of the kana table reaches Thai script with the option
  for (const auto& row : t.kanaRome.rows()) {
    const Chain chain = Convert(row.key, kOfficial);
    EXPECT_TRUE(IsThaiText(chain.thai)) << TextToUtf8(row.key) << " -> " << TextToUtf8(chain.thai);
    const bool silent = row.value == u"$SP$" || row.value == u"-" || row.value == u"?";
    EXPECT_EQ(chain.thai.empty(), silent) << TextToUtf8(row.key);
  }
}

// Words that show each rule: the Thai with the option, and what the three
// steps give without it (no option ticked), which the option leaves as it was.
TEST(OfficialShipped, EachRuleInAWordWithTheOptionAndWithout) {
  struct Word {
    const char16_t *kana, *official, *off;
  };
  const Word words[] = {
      // k t p ch g: ค ท พ ช ก first, ก ต ป จ ง after
      {u"かかく", u"คากากุ", u"กะกะกู"},
      {u"たけだ", u"ทาเกดะ", u"ตะเกะดะ"},
      {u"ぽっぷ", u"พปปุ", u"ปปปู"},
      {u"ちち", u"ชิจิ", u"จิจิ"},
      {u"ぎんが", u"กิงงะ", u"งิงงะ"},
      {u"きょうと", u"เคียวโตะ", u"เกียวโตะ"},
      {u"ちゅうぶ", u"ชูบุ", u"จูบู"},
      // open vowels: long inside the word, short at its end; i short; ai, ou, ei long
      {u"さくら", u"ซากูระ", u"ซะกูระ"},
      {u"ねこ", u"เนโกะ", u"เนะโกะ"},
      {u"いぬ", u"อินุ", u"อินู"},
      {u"みみ", u"มิมิ", u"มิมิ"},
      {u"さいとう", u"ไซโต", u"ไซโต"},
      {u"せんせい", u"เซ็นเซ", u"เซ็นเซ"},
      {u"まえだ", u"มาเอดะ", u"มะเอะดะ"},
      // closed syllables short: っ k t p, ん ม น ง, つ after a vowel
      {u"さっぽろ", u"ซัปโปโระ", u"ซัปโปะโระ"},
      {u"ほっかいどう", u"ฮกไกโด", u"ฮกไกโด"},
      {u"とっとり", u"ทตโตริ", u"ตตโตะริ"},
      {u"ぐんま", u"กุมมะ", u"งุงมะ"},
      {u"こんにちは", u"คนนิจิวะ", u"กนนิจิวะ"},
      {u"しんいち", u"ชินอิจิ", u"ชิงอิจิ"},
      {u"まんが", u"มังงะ", u"มังงะ"},
      {u"すみません", u"ซูมิมาเซ็ง", u"ซูมิมะเซ็ง"},
      {u"まつもと", u"มัตสึโมโตะ", u"มะสึโมะโตะ"},
      {u"おおつ", u"โอตสึ", u"โอสึ"},
      // words apart
      {u"たなか　ひろし", u"ทานากะ ฮิโรชิ", u"ตะนะกะ ฮิโระชิ"},
      {u"かっ", u"คะ", u"กะ"},
  };
  for (const Word& w : words) {
    const std::string kana = TextToUtf8(w.kana);
    EXPECT_EQ(Convert(w.kana, kOfficial).thai, w.official) << kana;
    EXPECT_EQ(Convert(w.kana, kOff).thai, w.off) << kana;
    EXPECT_EQ(Convert(w.kana, {true, true}).thai, w.official) << kana << " (with lengthenAO)";
  }
}

// quorvel-cli kana --official, alone and with --ao.
TEST(OfficialShipped, CommandLineOption) {
  for (const std::vector<std::string> flags :
       {std::vector<std::string>{"--official"}, {"--official", "--ao"}}) {
    std::vector<std::string> args = {"quorvel-cli", "kana", "--data", QUORVEL_SOURCE_DATA_DIR};
    args.insert(args.end(), flags.begin(), flags.end());
    args.push_back("くまもと　ぐんま");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::istringstream in;
    std::ostringstream out, err;
    cli::Streams streams{in, out, err, false};
    EXPECT_EQ(cli::CommandLineMain(static_cast<int>(argv.size()), argv.data(), streams), 0)
        << err.str();
    EXPECT_EQ(out.str(),
              "ローマ字：ku ma mo to $SP$ gun ma\n"
              "発音記号：khuu maa moo to $SP$ guNp ma\n"
              "タイ文字：คูมาโมโตะ กุมมะ\n");
  }
}

// tests/cli/japanese_names.tsv: places, family and given names and everyday
// words with the spelling Thai uses for them. Rows marked "exception" are
// spellings no rule gives, which n_special.txt holds: they come out when the
// proper-noun question is answered Yes. Every other row comes out with the
// option and no edits.
TEST(OfficialShipped, NamesAndWordsAsThaiWritesThem) {
  const auto path = std::filesystem::path(QUORVEL_TEST_DIR) / "cli" / "japanese_names.tsv";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  size_t rows = 0, regular = 0, asIs = 0, withNouns = 0, withoutOption = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.front() == '#') continue;
    std::vector<Text> cells;
    std::istringstream split(line);
    for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(Utf8ToText(cell));
    ASSERT_GE(cells.size(), 2u) << line;
    const bool exception = cells.size() > 2 && cells[2] == u"exception";
    const Text& kana = cells[0];
    const Text& thai = cells[1];
    ++rows;
    const Text official = Convert(kana, kOfficial).thai;
    const Text confirmed = Convert(kana, kOfficial, true).thai;
    asIs += official == thai;
    withNouns += confirmed == thai;
    withoutOption += Convert(kana, {true, false}).thai == thai;
    if (!exception) {
      ++regular;
      EXPECT_EQ(official, thai) << line;
    }
    EXPECT_EQ(confirmed, thai) << line << " (proper nouns confirmed)";
  }
  EXPECT_GT(regular, 0u);
  std::cout << "japanese_names.tsv: " << asIs << " of " << rows
            << " as Thai writes them with the option, " << withNouns
            << " with the proper nouns confirmed; " << withoutOption
            << " with the lengthening option alone\n";
}

}  // namespace
}  // namespace quorvel
