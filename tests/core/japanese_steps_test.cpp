// The three steps 変換1-3 on small tables written for each test.
#include <gtest/gtest.h>

#include "japanese/token_steps.h"
#include "japanese_fixture.h"

namespace quorvel {
namespace {

using testing::JdataFolder;

// Records the questions and answers from a script of answers (true = Yes).
struct Asker {
  std::vector<bool> answers;
  std::vector<Text> asked = {};
  ProperNounQuestion Callback() {
    return [this](const Text& message) {
      asked.push_back(message);
      return asked.size() <= answers.size() && answers[asked.size() - 1];
    };
  }
};

const ProperNounQuestion kNever = [](const Text&) {
  ADD_FAILURE() << "no question expected";
  return false;
};

class KanaToRomajiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("kana_rome.txt",
                  u"# kana_rome for the tests: kana, romaji\n"
                  u"か,ka\nき,ki\nきゃ,kya\nかっ,ka?\nた,ta\nこ,ko\nう,u\nこう,kou\n"
                  u"は,ha\n\"は　\",wa\nへ,he\n\"へ　\",\"$HE$\"\n"
                  u"ぞ,\"zo o\"\n"
                  u"ゐ,\n");  // an empty value: the kana reads as nothing
  }
  Text Run(TextView input, const ProperNounQuestion& ask = kNever) {
    const StepResult r = KanaToRomaji(input, folder_.Files(), ask);
    EXPECT_EQ(r.status, StepResult::Status::Done) << r.error;
    return r.text;
  }
  JdataFolder folder_;
};

TEST_F(KanaToRomajiTest, TokensAsTheTableReadsThem) {
  struct Case {
    const char16_t *input, *romaji;
  };
  const Case cases[] = {
      {u"", u""},
      {u"   ", u"$SP$ $SP$ $SP$"},
      {u"\u3000", u"$SP$"},
      {u"きゃ", u"kya"},
      {u"きい", u"ki い"},
      {u"かった", u"ka? ta"},
      {u"こうこう", u"kou kou"},
      // characters no key covers come one per token
      {u"ab", u"a b"},
      {u"漢字", u"漢 字"},
      {u"カ1。", u"カ 1 。"},
      // the particles read with the full-width space after them
      {u"は\u3000か", u"wa $SP$ ka"},
      {u"はか", u"ha ka"},
      {u"は か", u"ha $SP$ ka"},
      // a pass-through value brings no word break of its own
      {u"へ\u3000か", u"$HE$ ka"},
      // a value with an inner blank is written with it
      {u"ぞ", u"zo o"},
      {u"かゐた", u"ka ta"},
      {u" か ", u"$SP$ ka $SP$"},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.input), c.romaji) << TextToUtf8(c.input);
}

TEST_F(KanaToRomajiTest, AsksOncePerProperNounFoundAndTakesItsToken) {
  folder_.Write("n_special.txt",
                u"# kana, token, thai, tail\n"
                u"かき,$KAKI$,กากิ,果物の柿ですか？\n"
                u"こう,$KO$,โค,人名ですか？\n"
                u"きた,$KITA$,คิตะ,地名ですか？\n");
  Asker asker{{false, true}};
  EXPECT_EQ(Run(u"かきたかき", asker.Callback()), u"$KAKI$ ta $KAKI$");
  // table order is the reverse of the file; こう does not occur
  EXPECT_EQ(
      asker.asked,
      (std::vector<Text>{u"固有名詞データにある「きた」がヒットしました。これは地名ですか？",
                         u"固有名詞データにある「かき」がヒットしました。これは果物の柿ですか？"}));
}

TEST_F(KanaToRomajiTest, TwoReadingsOfOneKanaAreBothAskedAndTheEarlierRowWins) {
  folder_.Write("n_special.txt",
                u"かき,$A$,ก,一つ目ですか？\n"
                u"かき,$B$,ข,二つ目ですか？\n"
                u"きゃ,$A$,ก,きゃの問いですか？\n");
  Asker both{{true, true}};
  EXPECT_EQ(Run(u"かき", both.Callback()), u"$A$");
  // each tail is that of the first row in table order with the same token
  EXPECT_EQ(both.asked,
            (std::vector<Text>{
                u"固有名詞データにある「かき」がヒットしました。これは二つ目ですか？",
                u"固有名詞データにある「かき」がヒットしました。これはきゃの問いですか？"}));
  Asker laterOnly{{true, false}};
  EXPECT_EQ(Run(u"かき", laterOnly.Callback()), u"$B$");
}

TEST_F(KanaToRomajiTest, MissingTablesAndAnUnreadableOne) {
  // no n_special.txt: no questions (kNever fails the test if asked)
  EXPECT_EQ(Run(u"かき"), u"ka ki");
  std::filesystem::remove(folder_.Path("kana_rome.txt"));
  EXPECT_EQ(Run(u"かき"), u"か き");
  folder_.MakeUnreadable("n_special.txt");
  const StepResult r = KanaToRomaji(u"かき", folder_.Files(), kNever);
  EXPECT_EQ(r.status, StepResult::Status::Error);
  EXPECT_NE(r.error.find("n_special.txt"), std::string::npos);
  EXPECT_TRUE(r.text.empty());
}

class RomajiToPhoneticTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("rome_ipa.txt",
                  u"# romaji, phonetic\n"
                  u"ka,ka\nta,ta\nga,ŋa\nba,ba\nko,ko\nkai,kai\nkaa,kaa\nkat,ka?\n"
                  u"$SP$,oops\n$X$,oops\nsho,sho\nkyo,kyo\n"
                  u"shi,\n");  // an empty value: the token maps to nothing
  }
  Text Run(TextView input, bool ao = false) {
    const StepResult r = RomajiToPhonetic(input, folder_.Files(), JapaneseOptions{ao});
    EXPECT_EQ(r.status, StepResult::Status::Done) << r.error;
    return r.text;
  }
  JdataFolder folder_;
};

TEST_F(RomajiToPhoneticTest, GlottalStopsSettledFromTheNextToken) {
  struct Case {
    const char16_t *input, *phonetic;
  };
  const Case cases[] = {
      {u"kat ta", u"kat ta"},
      {u"kat ka", u"kak ka"},
      {u"kat ba", u"kap ba"},
      {u"kat ga", u"ka? ŋa"},
      {u"kat sho", u"kat sho"},
      {u"ka? dzu", u"kat dzu"},
      {u"ka? cu", u"kat cu"},
      {u"ka? pa", u"kap pa"},
      {u"ka? Ka", u"ka? Ka"},  // capitals are other letters
      {u"ka? $X$", u"ka? $X$"},
      {u"kat", u"ka?"},
      {u"kat $SP$ ta", u"ka? $SP$ ta"},
      {u"? ta", u"t ta"},
      // separators: runs of blanks, single commas, quotes; empty tokens vanish
      {u"ka  ta", u"ka ta"},
      {u"ka,ta", u"ka ta"},
      {u"kat,,ta", u"kat ta"},
      {u"kat,\"\",ta,", u"kat ta"},
      {u"\"ka ta\" ko", u"ka ta ko"},
      // pass-through tokens stay even where the table has a row for them
      {u"$SP$ $X$", u"$SP$ $X$"},
      // unknown tokens pass unchanged; an empty value leaves no token
      {u"zz shi ka", u"zz ka"},
      {u"kat shi ta", u"kat ta"},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.input), c.phonetic) << TextToUtf8(c.input);
}

TEST_F(RomajiToPhoneticTest, LengtheningOfAAndOInsideWords) {
  struct Case {
    const char16_t *input, *off, *on;
  };
  const Case cases[] = {
      {u"ka ta $SP$", u"ka ta $SP$", u"kaa ta $SP$"},
      {u"kaa ka", u"kaa ka", u"kaa ka"},
      {u"ko ka", u"ko ka", u"koo ka"},
      {u"kai ka", u"kai ka", u"kai ka"},
      {u"ka", u"ka", u"ka"},
      {u"kyo sho ta", u"kyo sho ta", u"kyoo shoo ta"},
      {u"$X$ ka", u"$X$ ka", u"$X$ ka"},
      {u"ka $X$", u"ka $X$", u"kaa $X$"},
      {u"kat ka", u"kak ka", u"kak ka"},
      {u"baba ka", u"baba ka", u"baabaa ka"},
      {u"obaa ka", u"obaa ka", u"obaa ka"},
      {u"ka $SP$ ka ka", u"ka $SP$ ka ka", u"ka $SP$ kaa ka"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.input, false), c.off) << TextToUtf8(c.input);
    EXPECT_EQ(Run(c.input, true), c.on) << TextToUtf8(c.input);
  }
}

TEST_F(RomajiToPhoneticTest, WithoutItsTableTheStepIsSkipped) {
  folder_.Write("rome_ipa.txt", u"no rows in this file at all\n");
  EXPECT_EQ(Run(u"kat? ta zz", true), u"katt taa zz");  // both adjustments apply
  std::filesystem::remove(folder_.Path("rome_ipa.txt"));
  const StepResult skipped = RomajiToPhonetic(u"ka", folder_.Files(), {});
  EXPECT_EQ(skipped.status, StepResult::Status::Skipped);
  EXPECT_TRUE(skipped.text.empty());
  folder_.MakeUnreadable("rome_ipa.txt");
  const StepResult bad = RomajiToPhonetic(u"ka", folder_.Files(), {});
  EXPECT_EQ(bad.status, StepResult::Status::Error);
  EXPECT_NE(bad.error.find("rome_ipa.txt"), std::string::npos);
}

class PhoneticToThaiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("ipa_thai.txt",
                  u"# phonetic, thai\n"
                  u"kaa,กา\nta,ตะ\nkat,กัต\n$X$,never\n\"?\",\"\"\n");
  }
  Text Run(TextView input) {
    const StepResult r = PhoneticToThai(input, folder_.Files());
    EXPECT_EQ(r.status, StepResult::Status::Done) << r.error;
    return r.text;
  }
  JdataFolder folder_;
};

TEST_F(PhoneticToThaiTest, TokensToThaiSpaces) {
  folder_.Write("n_special.txt",
                u"とうきょう,$TOKYO$,โตเกียว,地名ですか？\n"
                u"とうきょう,$TOKYO$,โตเกียว(2),地名ですか？\n");
  struct Case {
    const char16_t *input, *thai;
  };
  const Case cases[] = {
      {u"kaa ta", u"กาตะ"},
      {u"kaa zz ta", u"กาตะ"},  // unknown: no trace, not even a space
      {u"kaa $SP$ ta", u"กา ตะ"},
      {u"$SP$ kaa $SP$ $SP$ ta $SP$", u"กา  ตะ"},
      {u"$TOKYO$ $SP$ kaa", u"โตเกียว(2) กา"},  // the file's last row decides
      {u"$X$ kaa", u"$X$กา"},                  // pass-through before the table's row
      {u"kat ? ta", u"กัตตะ"},                  // an empty value adds nothing
      {u"kaa,,ta", u"กาตะ"},
      {u"", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.input), c.thai) << TextToUtf8(c.input);
}

TEST_F(PhoneticToThaiTest, EmptyOrMissingTableLeavesOnlyWordBreaks) {
  folder_.Write("n_special.txt", u"とうきょう,$TOKYO$,โตเกียว,地名ですか？\n");
  folder_.Write("ipa_thai.txt", u"remarks only, no rows\n");
  EXPECT_EQ(Run(u"kaa $SP$ $TOKYO$ $SP$ ta"), u"");
  std::filesystem::remove(folder_.Path("ipa_thai.txt"));
  EXPECT_EQ(Run(u"kaa $SP$ $TOKYO$ $SP$ ta"), u"");
  folder_.MakeUnreadable("ipa_thai.txt");
  const StepResult bad = PhoneticToThai(u"kaa", folder_.Files());
  EXPECT_EQ(bad.status, StepResult::Status::Error);
  EXPECT_NE(bad.error.find("ipa_thai.txt"), std::string::npos);
}

TEST_F(PhoneticToThaiTest, ProperNounTokenTypedByHandIsReplacedToo) {
  folder_.Write("n_special.txt", u"とうきょう,$TOKYO$,โตเกียว,地名ですか？\n");
  EXPECT_EQ(Run(u"$TOKYO$ kaa"), u"โตเกียวกา");
  std::filesystem::remove(folder_.Path("n_special.txt"));
  EXPECT_EQ(Run(u"$TOKYO$ kaa"), u"$TOKYO$กา");
}

TEST(TokenSteps, JoinsTrimControlsAndBlanksAtTheEnds) {
  EXPECT_EQ(JoinSpaced({u"a", u"b"}), u"a b");
  EXPECT_EQ(JoinSpaced({}), u"");
  EXPECT_EQ(JoinSpaced({u"\t", u"a", u"\x01"}), u"a");
  EXPECT_EQ(JoinThai({u"$SP$", u"ก", u"$SP$", u"ข", u"$SP$"}), u"ก ข");
  EXPECT_TRUE(IsPassThrough(u"$"));
  EXPECT_TRUE(IsPassThrough(u"$SP$"));
  EXPECT_FALSE(IsPassThrough(u"$a"));
  EXPECT_FALSE(IsPassThrough(u""));
}

}  // namespace
}  // namespace quorvel
