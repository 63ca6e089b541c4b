// The shipped tables of data/jdata: their form, that each step's tokens have
// rows in the next, that every kana reaches Thai script, and how close common
// words and names come to their settled Thai spelling.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>

#include "japanese/token_steps.h"
#include "text/comma_text.h"

namespace quorvel {
namespace {

// Built from the QUORVEL_SOURCE_DATA_DIR macro, which the build must define; every test in this
// file reads the shipped files under its jdata folder.
const std::filesystem::path kJdata = std::filesystem::path(QUORVEL_SOURCE_DATA_DIR) / "jdata";

// The tables load on the first call, and later calls return that same object. A failed load throws
// with the loader's message, so the test that first asked for them fails with that text.
const JapaneseTables& Shipped() {
  static const JapaneseTables tables = [] {
    std::string error;
    auto loaded = LoadJapaneseTables(JapaneseFiles::InFolder(kJdata), error);
    if (!loaded) throw std::runtime_error(error);
    return std::move(*loaded);
  }();
  return tables;
}

// Answers every proper-noun question No, so KanaToRomaji keeps the regular reading of every kana;
// the test at 188 shows the difference.
const ProperNounQuestion kNo = [](const Text&) { return false; };

struct Chain {
  Text romaji, phonetic, thai;
};

// Runs the three steps in order, each on the previous output, and keeps all three results so a
// test can check any stage. ao turns the lengthening option of the romaji-to-phonetic step on or
// off.
Chain Convert(TextView kana, bool ao) {
  Chain c;
  c.romaji = KanaToRomaji(kana, Shipped(), kNo);
  c.phonetic = RomajiToPhonetic(c.romaji, Shipped(), JapaneseOptions{ao}).text;
  c.thai = PhoneticToThai(c.phonetic, Shipped());
  return c;
}

// True when every code unit is a space or lies in the Thai block U+0E00 to U+0E7F. Empty text also
// passes, so the callers check for dropped output on their own.
bool IsThaiText(TextView text) {
  for (char16_t c : text)
    if (c != u' ' && (c < 0x0E00 || c > 0x0E7F)) return false;
  return true;
}

// Tokens such as "?", "-" or "N" have none of the five vowels.
bool HasVowel(TextView token) { return token.find_first_of(u"aiueo") != TextView::npos; }

TEST(JapaneseData, FilesAreUtf8WithMarkAndRemarksNeverReadAsRows) {
  // n_special.txt has four fields per row (kana, token, thai, tail); the other three files have
  // two.
  const std::pair<const char*, size_t> files[] = {
      {"kana_rome.txt", 2}, {"rome_ipa.txt", 2}, {"ipa_thai.txt", 2}, {"n_special.txt", 4}};
  for (const auto& [name, fields] : files) {
    const auto path = kJdata / name;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // ASSERT leaves the whole test at the first file without the UTF-8 mark, so the files after it
    // go unchecked in that run.
    ASSERT_TRUE(bytes.starts_with("\xEF\xBB\xBF")) << name;
    bool valid = false;
    // The three mark bytes are cut off before decoding; valid reports whether the rest is
    // well-formed UTF-8.
    const Text text = Utf8ToText(std::string_view(bytes).substr(3), &valid);
    EXPECT_TRUE(valid) << name;
    size_t remarks = 0;
    std::set<Text> keys;
    for (const Text& line : SplitLines(text)) {
      if (line.empty()) continue;
      const size_t count = SplitCommaText(line).size();
      if (line.front() == u'#') {
        ++remarks;
        // A remark with exactly the row's field count would load as a row. For example, "# kana,
        // romaji" splits into two fields and fails here for a two-field file.
        EXPECT_NE(count, fields) << name << ": remark reads as a row: " << TextToUtf8(line);
      } else {
        EXPECT_EQ(count, fields) << name << ": not a row: " << TextToUtf8(line);
        if (fields == 2) {
          // The second insert of a key returns false. Since ExactMatch takes the first of equal
          // keys, a repeated key's later row would never be found.
          EXPECT_TRUE(keys.insert(SplitCommaText(line)[0]).second)
              << name << ": key twice: " << TextToUtf8(line);
        }
      }
    }
    EXPECT_GT(remarks, 0u) << name << " has no remark header";
  }
  // and as the program loads them: no row comes from a remark
  const auto& t = Shipped();
  // Keys never enter empty, as EmptyKeysNeverEnter checks, so front() always has a character to
  // read.
  for (const ConversionTable* table : {&t.kanaRome, &*t.romeIpa, &t.ipaThai})
    for (const auto& row : table->rows()) EXPECT_NE(row.key.front(), u'#') << TextToUtf8(row.key);
  for (const ProperNoun& noun : t.properNouns) EXPECT_NE(noun.kana.front(), u'#');
}

TEST(JapaneseData, GeneratorAndFilesAgree) {
  // command -v runs in the shell, and a non-zero result means python3 is not on the PATH, so the
  // test is skipped instead of failed.
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  const auto script =
      std::filesystem::path(QUORVEL_SOURCE_DATA_DIR).parent_path() / "tools/jdata/make_jdata.py";
  // The script sits under tools/ next to the data folder's parent. The single quotes keep a path
  // with blanks as one shell word.
  const int status = std::system(("python3 '" + script.string() + "' --check").c_str());
  // std::system returns a wait status. The test passes only if the script exited normally with
  // code 0; a signal or any other code fails it.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "data/jdata differs from what tools/jdata/make_jdata.py writes";
}

TEST(JapaneseData, EveryRomajiTokenHasAPhoneticRow) {
  const auto& t = Shipped();
  // The phonetic table is optional for loading, because its step can be skipped, but the shipped
  // set must have it.
  ASSERT_TRUE(t.romeIpa);
  for (const auto& row : t.kanaRome.rows())
    for (const Text& token : SplitTokens(row.value)) {
      // Pass-through tokens such as $SP$ go through the next step unchanged, so they need no row.
      if (!IsPassThrough(token)) {
        EXPECT_NE(ExactMatch(*t.romeIpa, token), nullptr)
            << TextToUtf8(row.key) << " -> " << TextToUtf8(token);
      }
    }
}

// Every phonetic token 変換2 can write (with each glottal stop settled and with
// the lengthening option), and the hand edits the tab's note asks for
// (h after an initial k t p c, g for an initial ŋ, u? at a word's end, ee
// inside one), must have a Thai row.
TEST(JapaneseData, EveryReachablePhoneticTokenHasAThaiRow) {
  const auto& t = Shipped();
  std::set<Text> reachable;
  for (const auto& row : t.romeIpa->rows()) {
    std::vector<Text> forms{row.value};
    // A closing glottal stop is settled by the next token to k, t or p, or stays "?" (kat ga gives
    // ka? ŋa). For example, ka? adds kak, kat and kap.
    if (row.value.ends_with(u'?'))
      for (char16_t f : {u'k', u't', u'p'})
        forms.push_back(row.value.substr(0, row.value.size() - 1) + f);
    // n is fixed before the loop, so the forms pushed here are not lengthened again. The dummy
    // next token "x" puts each form inside a word, since the last token of a word is never
    // lengthened (ka alone stays ka).
    for (size_t i = 0, n = forms.size(); i < n; ++i) {
      std::vector<Text> pair{forms[i], u"x"};
      LengthenOpenAO(pair);
      forms.push_back(pair[0]);
    }
    // The hand edits run on every form so far, lengthened ones included. Vowel-less tokens such as
    // "?" are skipped because no edit applies to them.
    for (size_t i = 0, n = forms.size(); i < n; ++i) {
      const Text f = forms[i];
      if (!HasVowel(f)) continue;
      // ŋ is one UTF-16 unit, so substr(1) drops exactly that letter: ŋaa becomes gaa.
      if (f.starts_with(u"ŋ")) forms.push_back(u"g" + f.substr(1));
      // Adds the aspirated form, as kaa to khaa or ci to chi. Tokens starting with ts are left out
      // so that tsu never becomes thsu.
      if ((f[0] == u'k' || f[0] == u'p' || f[0] == u'c' || f[0] == u't') && !f.starts_with(u"ts"))
        forms.push_back(f.substr(0, 1) + u"h" + f.substr(1));
      // ku gains ku?, but a long uu gets no glottal stop. Likewise e gains ee, while ee itself is
      // left alone.
      if (f.ends_with(u'u') && !f.ends_with(u"uu")) forms.push_back(f + u"?");
      if (f.ends_with(u'e') && !f.ends_with(u"ee")) forms.push_back(f + u"e");
    }
    reachable.insert(forms.begin(), forms.end());
  }
  for (const Text& token : reachable) {
    const ConversionRow* row = ExactMatch(t.ipaThai, token);
    ASSERT_NE(row, nullptr) << TextToUtf8(token);
    EXPECT_TRUE(IsThaiText(row->value)) << TextToUtf8(token);
    // Only the silent tokens "?" and "-" may map to empty Thai. Any token with a vowel must give
    // Thai text.
    EXPECT_EQ(row->value.empty(), !HasVowel(token) && (token == u"?" || token == u"-"))
        << TextToUtf8(token);
  }
}

// Each kana alone reaches Thai script, with nothing left raw. っ and ー have
// no sound of their own: alone they add nothing, after a syllable they close
// or lengthen it.
TEST(JapaneseData, EveryKanaReachesThaiScript) {
  std::vector<char16_t> kana;
  // Covers hiragana U+3041 to U+3096 and katakana U+30A1 to U+30FA. The long mark ー (U+30FC) lies
  // past the second range, so it is added by hand.
  for (char16_t c = 0x3041; c <= 0x3096; ++c) kana.push_back(c);
  for (char16_t c = 0x30A1; c <= 0x30FA; ++c) kana.push_back(c);
  kana.push_back(u'ー');
  for (bool ao : {false, true}) {
    for (char16_t c : kana) {
      const Chain chain = Convert(Text(1, c), ao);
      EXPECT_TRUE(IsThaiText(chain.thai))
          << TextToUtf8(Text(1, c)) << " -> " << TextToUtf8(chain.thai);
      // Alone, small tsu and the long mark yield empty output; every other kana must yield
      // something.
      if (c == u'っ' || c == u'ッ' || c == u'ー') {
        EXPECT_EQ(chain.thai, u"");
        continue;
      }
      EXPECT_FALSE(chain.thai.empty()) << TextToUtf8(Text(1, c)) << " is dropped";
    }
    // In かった, っ closes か with the t of た (กัตตะ), and katakana gives the same result. In かー, the
    // mark lengthens か to กา.
    EXPECT_EQ(Convert(u"かった", ao).thai, u"กัตตะ");
    EXPECT_EQ(Convert(u"カッタ", ao).thai, u"กัตตะ");
    EXPECT_EQ(Convert(u"かー", ao).thai, u"กา");
    EXPECT_EQ(Convert(u"かーっと", ao).thai, u"กาตโตะ");
  }
  // and every key of the kana table, in whatever context it was written for
  for (const auto& row : Shipped().kanaRome.rows()) {
    // Each key is converted as a whole input with the option on. Output is empty exactly when the
    // row's value is a silent token; a lone $SP$ becomes a space, and JoinThai trims spaces at the
    // ends.
    const Chain chain = Convert(row.key, true);
    EXPECT_TRUE(IsThaiText(chain.thai)) << TextToUtf8(row.key) << " -> " << TextToUtf8(chain.thai);
    const bool silent = row.value == u"$SP$" || row.value == u"-" || row.value == u"?";
    EXPECT_EQ(chain.thai.empty(), silent) << TextToUtf8(row.key);
  }
}

TEST(JapaneseData, ProperNounsReplaceWhenConfirmed) {
  const ProperNounQuestion yes = [](const Text&) { return true; };
  // With every answer Yes, both names take their proper-noun tokens, and the full-width space
  // between them becomes $SP$.
  const Text romaji = KanaToRomaji(u"とうきょう　きょうと", Shipped(), yes);
  EXPECT_EQ(romaji, u"$TOKYO$ $SP$ $KYOTO$");
  const Text phonetic = RomajiToPhonetic(romaji, Shipped(), JapaneseOptions{true}).text;
  EXPECT_EQ(PhoneticToThai(phonetic, Shipped()), u"โตเกียว เกียวโต");
  EXPECT_EQ(Convert(u"きょうと", true).thai, u"เกียวโตะ");  // answered No: the regular reading
  for (const ProperNoun& noun : Shipped().properNouns) {
    // Each proper-noun token must be pass-through so step 2 leaves it for step 3 to replace, and
    // its Thai must be Thai script.
    EXPECT_TRUE(IsPassThrough(noun.token)) << TextToUtf8(noun.kana);
    EXPECT_TRUE(IsThaiText(noun.thai)) << TextToUtf8(noun.kana);
  }
}

// Common words and names with their settled Thai spelling. auto is what 変換2
// writes with the lengthening option; where a table cannot know the place of a
// syllable, edited is the phonetic line after the hand adjustments of the tab's
// note (kh/th/ph/ch at a word's start, ee inside a word, u? at its end, n or m
// for ん before n or m) and must then give the spelling. plain tells whether
// the spelling comes out without the lengthening option too.
struct Word {
  const char16_t* kana;
  const char16_t* autoPhonetic;
  const char16_t* edited;  // nullptr: auto already gives the spelling
  const char16_t* thai;
  bool plain;
};

TEST(JapaneseData, CommonWordsAndNames) {
  const Word words[] = {
      {u"ほっかいどう", u"hok kai doo", nullptr, u"ฮกไกโด", true},
      {u"あおもり", u"aa oo moo ri", nullptr, u"อาโอโมริ", false},
      {u"いわて", u"i waa te", nullptr, u"อิวาเตะ", false},
      {u"みやぎ", u"mi yaa ŋi", nullptr, u"มิยางิ", false},
      {u"あきた", u"aa ki ta", nullptr, u"อากิตะ", false},
      {u"やまがた", u"yaa maa ŋaa ta", nullptr, u"ยามางาตะ", false},
      {u"ふくしま", u"fu ku shi ma", nullptr, u"ฟูกูชิมะ", true},
      {u"いばらき", u"i baa raa ki", nullptr, u"อิบารากิ", false},
      {u"とちぎ", u"too ci ŋi", u"thoo ci ŋi", u"โทจิงิ", false},
      {u"さいたま", u"sai taa ma", nullptr, u"ไซตามะ", false},
      {u"ちば", u"ci ba", u"chi ba", u"ชิบะ", false},
      {u"かながわ", u"kaa naa ŋaa wa", u"khaa naa ŋaa wa", u"คานางาวะ", false},
      {u"にいがた", u"nii ŋaa ta", nullptr, u"นีงาตะ", false},
      {u"とやま", u"too yaa ma", u"thoo yaa ma", u"โทยามะ", false},
      {u"いしかわ", u"i shi kaa wa", nullptr, u"อิชิกาวะ", false},
      {u"ふくい", u"fu ku i", nullptr, u"ฟูกูอิ", true},
      {u"やまなし", u"yaa maa naa shi", nullptr, u"ยามานาชิ", false},
      {u"ながの", u"naa ŋaa no", nullptr, u"นางาโนะ", false},
      {u"しずおか", u"shi dzu oo ka", nullptr, u"ชิซูโอกะ", false},
      {u"あいち", u"ai ci", nullptr, u"ไอจิ", true},
      {u"みえ", u"mi e", nullptr, u"มิเอะ", true},
      {u"しが", u"shi ŋa", nullptr, u"ชิงะ", true},
      {u"ひょうご", u"hyoo ŋo", nullptr, u"เฮียวโงะ", true},
      {u"なら", u"naa ra", nullptr, u"นาระ", false},
      {u"わかやま", u"waa kaa yaa ma", nullptr, u"วากายามะ", false},
      {u"とっとり", u"tot too ri", u"thot too ri", u"ทตโตริ", false},
      {u"しまね", u"shi maa ne", nullptr, u"ชิมาเนะ", false},
      {u"おかやま", u"oo kaa yaa ma", nullptr, u"โอกายามะ", false},
      {u"ひろしま", u"hi roo shi ma", nullptr, u"ฮิโรชิมะ", false},
      {u"やまぐち", u"yaa maa ŋu ci", nullptr, u"ยามางูจิ", false},
      {u"とくしま", u"too ku shi ma", u"thoo ku shi ma", u"โทกูชิมะ", false},
      {u"かがわ", u"kaa ŋaa wa", u"khaa ŋaa wa", u"คางาวะ", false},
      {u"えひめ", u"e hi me", u"ee hi me", u"เอฮิเมะ", false},
      {u"こうち", u"koo ci", u"khoo ci", u"โคจิ", false},
      {u"ふくおか", u"fu ku oo ka", nullptr, u"ฟูกูโอกะ", false},
      {u"さが", u"saa ŋa", nullptr, u"ซางะ", false},
      {u"ながさき", u"naa ŋaa saa ki", nullptr, u"นางาซากิ", false},
      {u"くまもと", u"ku maa moo to", u"khu maa moo to", u"คูมาโมโตะ", false},
      {u"おおいた", u"oo i ta", nullptr, u"โออิตะ", true},
      {u"みやざき", u"mi yaa dzaa ki", nullptr, u"มิยาซากิ", false},
      {u"かごしま", u"kaa ŋoo shi ma", u"khaa ŋoo shi ma", u"คาโงชิมะ", false},
      {u"おきなわ", u"oo ki naa wa", nullptr, u"โอกินาวะ", false},
      {u"さっぽろ", u"sap poo ro", nullptr, u"ซัปโปโระ", false},
      {u"せんだい", u"seNt dai", nullptr, u"เซ็นได", true},
      {u"よこはま", u"yoo koo haa ma", nullptr, u"โยโกฮามะ", false},
      {u"なごや", u"naa ŋoo ya", nullptr, u"นาโงยะ", false},
      {u"はこだて", u"haa koo daa te", nullptr, u"ฮาโกดาเตะ", false},
      {u"かなざわ", u"kaa naa dzaa wa", u"khaa naa dzaa wa", u"คานาซาวะ", false},
      {u"さくら", u"saa ku ra", u"saa ku? ra", u"ซากุระ", false},
      {u"ねこ", u"ne ko", u"nee ko", u"เนโกะ", false},
      {u"いぬ", u"i nu", u"i nu?", u"อินุ", false},
      {u"きもの", u"ki moo no", u"khi moo no", u"คิโมโนะ", false},
      {u"ともだち", u"too moo daa ci", u"thoo moo daa ci", u"โทโมดาจิ", false},
      {u"さようなら", u"saa yoo naa ra", nullptr, u"ซาโยนาระ", false},
      {u"ありがとう", u"aa ri ŋaa too", nullptr, u"อาริงาโต", false},
      {u"せんせい", u"seNt see", nullptr, u"เซ็นเซ", true},
      {u"すみません", u"su mi maa seN?", nullptr, u"ซูมิมาเซ็ง", false},
      {u"こんにちは", u"kon ni ci wa", u"khon ni ci wa", u"คนนิจิวะ", false},
      {u"すし", u"su shi", nullptr, u"ซูชิ", true},
      {u"さしみ", u"saa shi mi", nullptr, u"ซาชิมิ", false},
      {u"わさび", u"waa saa bi", nullptr, u"วาซาบิ", false},
      {u"てんぷら", u"teNp pu ra", u"theNp pu ra", u"เท็มปูระ", false},
      {u"さむらい", u"saa mu rai", nullptr, u"ซามูไร", false},
      {u"まんが", u"maN? ŋa", nullptr, u"มังงะ", true},
      {u"しんかんせん", u"shiNk kaNt seN?", nullptr, u"ชิงกันเซ็ง", true},
      {u"たなか", u"taa naa ka", u"thaa naa ka", u"ทานากะ", false},
      {u"すずき", u"su dzu ki", nullptr, u"ซูซูกิ", true},
      {u"さとう", u"saa too", nullptr, u"ซาโต", false},
      {u"やまだ", u"yaa maa da", nullptr, u"ยามาดะ", false},
      {u"なかむら", u"naa kaa mu ra", nullptr, u"นากามูระ", false},
      {u"こばやし", u"koo baa yaa shi", u"khoo baa yaa shi", u"โคบายาชิ", false},
      {u"わたなべ", u"waa taa naa be", nullptr, u"วาตานาเบะ", false},
      {u"いとう", u"i too", nullptr, u"อิโต", true},
      {u"やまもと", u"yaa maa moo to", nullptr, u"ยามาโมโตะ", false},
      {u"たかはし", u"taa kaa haa shi", u"thaa kaa haa shi", u"ทากาฮาชิ", false},
      {u"ぐんま", u"ŋuN? ma", u"gum ma", u"กุมมะ", false},
      {u"ヨコハマ", u"yoo koo haa ma", nullptr, u"โยโกฮามะ", false},
      {u"サッポロ", u"sap poo ro", nullptr, u"ซัปโปโระ", false},
      {u"ろっぽんぎ", u"rop poN? ŋi", nullptr, u"รปปงงิ", true},
      {u"しぶや", u"shi bu ya", nullptr, u"ชิบูยะ", true},
      {u"うえの", u"u e no", u"u ee no", u"อูเอโนะ", false},
      {u"あきはばら", u"aa ki haa baa ra", nullptr, u"อากิฮาบาระ", false},
      {u"にっこう", u"nik koo", nullptr, u"นิกโก", true},
  };
  size_t right = 0, rightPlain = 0;
  for (const Word& w : words) {
    const std::string kana = TextToUtf8(w.kana);
    const Chain ao = Convert(w.kana, true);
    EXPECT_EQ(ao.phonetic, w.autoPhonetic) << kana;
    // An entry with an edited line must fail without the edit. For example, とちぎ gives "too ci ŋi",
    // which misses โทจิงิ, and only "thoo ci ŋi" reaches it. A table change that fixes an entry
    // makes this fail until edited is set to nullptr.
    EXPECT_EQ(ao.thai == w.thai, w.edited == nullptr) << kana << " -> " << TextToUtf8(ao.thai);
    if (w.edited) {
      // The edited phonetic line goes straight into step 3, skipping the first two steps.
      EXPECT_EQ(PhoneticToThai(w.edited, Shipped()), w.thai) << kana;
    }
    EXPECT_EQ(Convert(w.kana, false).thai == w.thai, w.plain) << kana;
    right += ao.thai == w.thai;
    rightPlain += Convert(w.kana, false).thai == w.thai;
  }
  // The counts are only printed; no expectation rests on them.
  std::cout << "settled spelling without edits: " << right << " of " << std::size(words)
            << " with the lengthening option, " << rightPlain << " without\n";
}

}  // namespace
}  // namespace quorvel
