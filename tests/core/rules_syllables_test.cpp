// The syllable rule groups on the words a Thai reader checks them with.
//
// Phonetic cells spell the tone diacritics as escapes: \u0300 low, \u0302 falling, \u0301 high,
// \u030C rising (mid tone has none). Katakana cells end with the arrow: _ low, ↘ falling,
// ¯ high, ↗ rising.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "kernel/thai_letters.h"
#include "text/text_file.h"
#include "rules/rule_groups.h"

namespace quorvel {
namespace {

struct Row {
  int rule;
  const char16_t* thai;
  const char16_t* phonetic;
  const char16_t* katakana;
};

struct Case {
  const char16_t* word;
  std::vector<Row> rows;
};

std::string Describe(int rule, TextView thai, TextView phonetic, TextView katakana) {
  return std::to_string(rule) + " " + TextToUtf8(thai) + " " + TextToUtf8(phonetic) + " " +
         TextToUtf8(katakana) + "\n";
}

std::string Describe(const std::vector<Row>& rows) {
  std::string out;
  for (const Row& r : rows) out += Describe(r.rule, r.thai, r.phonetic, r.katakana);
  return out;
}

std::string Describe(const SyllableTable& table) {
  std::string out;
  for (const SyllableRow& r : table.Rows()) out += Describe(r.rule, r.thai, r.phonetic, r.katakana);
  return out;
}

// Reads word syllable by syllable the way the scanner tries the two rule groups: the cluster
// flag judged on the window around the next consonant, and a second try at the same position
// with the flag off. Stops where neither group reads anything (left to the scanner's other
// rules). The carry is the caller's, and nothing here clears it.
SyllableTable ReadWord(TextView word, const ThaiOptions& opts, ClassCarry& carry) {
  const Text padded = u" " + Text(word) + u"  ";
  SyllableTable table;
  ScanContext ctx{padded, static_cast<long>(padded.size()), 2, false, opts, carry, table};
  while (ctx.pos <= static_cast<long>(word.size()) + 1) {
    bool matched = false;
    for (const bool secondPass : {false, true}) {
      const long next = NextConsonantPos(padded, ctx.pos);
      ctx.clusterFlag = !secondPass && IsTrueCluster(Substring(padded, next - 1, 4));
      matched =
          IsThaiConsonant(ctx.At(ctx.pos)) ? MatchConsonantInitial(ctx) : MatchLeadingVowel(ctx);
      if (matched) break;
    }
    if (!matched) break;
  }
  return table;
}

void ExpectReadings(std::initializer_list<Case> cases, const ThaiOptions& opts = {}) {
  for (const Case& c : cases) {
    ClassCarry carry;
    EXPECT_EQ(Describe(ReadWord(c.word, opts, carry)), Describe(c.rows)) << TextToUtf8(c.word);
  }
}

TEST(LeadingVowelRules, ReadTheWordsOfEachVowelLetter) {
  ExpectReadings({
      // ไ ใ
      {u"ไก่", {{2, u"ไก่", u"ka\u0300y", u"ガイ_"}}},
      {u"ใหม่", {{1, u"ใหม่", u"ma\u0300y", u"マイ_"}}},  // หม: cluster form, high class
      // โ
      {u"โต๊ะ", {{6, u"โต๊ะ", u"to\u0301ʔ", u"トッ¯"}}},
      {u"โรงเรียน", {{12, u"โรง", u"rooŋ", u"ローン"}, {50, u"เรียน", u"riːan", u"リィーアン"}}},
      {u"โกรธ", {{11, u"โกรธ", u"kro\u0300ot", u"グローッ_"}}},
      // ร before a vowel sign cannot close: โน is open, รี the next syllable
      {u"โนรี", {{16, u"โน", u"noo", u"ノー"}, {184, u"รี", u"rii", u"リー"}}},
      // แ
      {u"แข็ง", {{20, u"แข็ง", u"khɛ\u030Cŋ", u"ケェン↗"}}},
      {u"แก็่ง", {{18, u"แก็่ง", u"kɛ\u0300ŋ", u"ゲェン_"}}},
      {u"แกะ", {{30, u"แกะ", u"kɛ\u0300ʔ", u"ゲェッ_"}}},
      {u"แม่", {{26, u"แม่", u"mɛ\u0302ɛ", u"メェー↘"}}},
      {u"แปลง", {{27, u"แปลง", u"plɛɛŋ", u"プレェーン"}}},
      {u"แมนี", {{32, u"แม", u"mɛɛ", u"メェー"}, {184, u"นี", u"nii", u"ニー"}}},
      // เ
      {u"เปลี่ยน", {{39, u"เปลี่ยน", u"pli\u0300ːan", u"プリーアン_"}}},
      {u"เสือ", {{62, u"เสือ", u"sɯ\u030Cːa", u"スゥーワ↗"}}},
      {u"เมื่อ", {{46, u"เมื่อ", u"mɯ\u0302ːa", u"ムゥーワ↘"}}},
      {u"เอื๊อะ", {{34, u"เอื๊อะ", u"ʔɯ\u0301aʔ", u"ウゥワ¯"}}},       // short ɯa: empty kana final
      {u"เกรียะ", {{47, u"เกรียะ", u"kri\u0300aʔ", u"グリアッ_"}}},  // short ia: final ッ
      {u"เพราะ", {{67, u"เพราะ", u"phrɔ\u0301ʔ", u"プロォッ¯"}}},
      {u"เกาะ", {{68, u"เกาะ", u"kɔ\u0300ʔ", u"ゴォッ_"}}},
      {u"เขา", {{84, u"เขา", u"kha\u030Cw", u"カオ↗"}}},
      {u"เด็ก", {{82, u"เด็ก", u"de\u0300k", u"デック_"}}},
      {u"เงิน", {{66, u"เงิน", u"ŋəən", u"グーン"}}},
      {u"เลย", {{90, u"เลย", u"ləəy", u"ルゥーイ"}}},
      // ย before ์ is neither the glide nor a final: เก alone, ย์ left to the scanner
      {u"เกย์", {{96, u"เก", u"kee", u"ゲー"}}},
  });
}

TEST(ConsonantInitialRules, ReadTheWordsOfEachEnding) {
  ExpectReadings({
      // three or four letters after the initial
      {u"ข้าง", {{118, u"ข้าง", u"kha\u0302aŋ", u"カーン↘"}}},
      {u"มื้อ", {{106, u"มื้อ", u"mɯ\u0301ɯ", u"ムー¯"}}},
      {u"กรื่อ", {{105, u"กรื่อ", u"krɯ\u0300ɯ", u"グルー_"}}},
      {u"ตั๋ว", {{122, u"ตั๋ว", u"tu\u030Cːa", u"トゥーワ↗"}}},
      {u"กล้วย", {{129, u"กล้วย", u"klu\u0302ːay", u"グルーアイ↘"}}},
      {u"ก็อก", {{128, u"ก็อก", u"kɔ\u0300k", u"ゴォック_"}}},
      // น before ะ cannot close ท่า
      {u"ท่านะ", {{162, u"ท่า", u"tha\u0302a", u"ター↘"}, {192, u"นะ", u"na\u0301ʔ", u"ナッ¯"}}},
      // two letters after the initial
      {u"ปูน", {{132, u"ปูน", u"puun", u"プーン"}}},
      {u"พูด", {{132, u"พูด", u"phu\u0302ut", u"プーッ↘"}}},
      {u"น้ำ", {{158, u"น้ำ", u"na\u0301m", u"ナム¯"}}},
      {u"สิบ", {{154, u"สิบ", u"si\u0300p", u"スィップ_"}}},
      {u"ครับ", {{165, u"ครับ", u"khra\u0301p", u"クラップ¯"}}},
      {u"ตัว", {{164, u"ตัว", u"tuːa", u"トゥーワ"}}},
      {u"สวน", {{174, u"สวน", u"su\u030Cːan", u"スゥーワン↗"}}},
      {u"คิว", {{152, u"คิว", u"khiu", u"キウ"}}},
      {u"มือ", {{140, u"มือ", u"mɯɯ", u"ムー"}}},
      {u"ก้ม", {{176, u"ก้ม", u"ko\u0302m", u"ゴム↘"}}},
      {u"ปาก", {{160, u"ปาก", u"pa\u0300ak", u"パーック_"}}},
      // one letter after the initial
      {u"ปู", {{178, u"ปู", u"puu", u"プー"}}},
      {u"ดุ", {{180, u"ดุ", u"du\u0300ʔ", u"ドゥッ_"}}},
      {u"จะ", {{192, u"จะ", u"ca\u0300ʔ", u"ヂャッ_"}}},
      {u"มา", {{190, u"มา", u"maa", u"マー"}}},
      {u"ขอ", {{194, u"ขอ", u"khɔ\u030Cɔ", u"コォー↗"}}},
      {u"คน", {{196, u"คน", u"khon", u"コン"}}},
      {u"นก", {{196, u"นก", u"no\u0301k", u"ノック¯"}}},
  });
}

TEST(SyllableRules, ConsonantWithRoHasFixedReadingsInTheSingleFormOnly) {
  ExpectReadings({
      {u"สร", {{196, u"สร", u"sɔ\u030Cɔn", u"ソォーン↗"}}},
      // พร is a cluster: no cluster form fits before the blank, the single form reads it
      {u"พร", {{196, u"พร", u"phɔɔn", u"ポォーン"}}},
      // ห cannot close the cluster กร, so the retry without the cluster reads กร
      {u"กรห", {{196, u"กร", u"kɔɔn", u"ゴォーン"}}},
      {u"ฮร", {{196, u"ฮร", u"ɔɔn", u"オォーン"}}},
      {u"จร", {{196, u"จร", u"cɔɔn", u"ヂョォーン"}}},
      {u"ชร", {{196, u"ชร", u"chɔɔn", u"チョォーン"}}},
      // น is not one of the eleven letters: the inherent o with the final n
      {u"นร", {{196, u"นร", u"non", u"ノン"}}},
  });
  // The fixed arrow stays when arrows are off.
  ExpectReadings({{u"ขร", {{196, u"ขร", u"khɔ\u030Cɔn", u"コォーン↗"}}},
                  {u"สร", {{196, u"สร", u"sɔ\u030Cɔn", u"ソォーン↗"}}}},
                 ThaiOptions{.toneArrows = false});
}

TEST(SyllableRules, YokoFlgChangesGlidesAndCloseBackVowelButNotKatakana) {
  ExpectReadings(
      {
          {u"ใหม่", {{1, u"ใหม่", u"ma\u0300i", u"マイ_"}}},
          {u"เขา", {{84, u"เขา", u"kha\u030Co", u"カオ↗"}}},
          {u"เลย", {{90, u"เลย", u"ləəi", u"ルゥーイ"}}},
          {u"เสือ", {{62, u"เสือ", u"sʉ\u030Cːa", u"スゥーワ↗"}}},
          {u"มื้อ", {{106, u"มื้อ", u"mʉ\u0301ʉ", u"ムー¯"}}},
          {u"กล้วย", {{129, u"กล้วย", u"klu\u0302ːai", u"グルーアイ↘"}}},
          {u"คิว", {{152, u"คิว", u"khiu", u"キウ"}}},  // ิว is written u, not FP(ว)
      },
      ThaiOptions{.typeB = true});
}

TEST(SyllableRules, KatakanaOptions) {
  const Case khang = {u"ข้าง", {{118, u"ข้าง", u"kha\u0302aŋ", u"カーング↘"}}};
  ExpectReadings(
      {khang,
       {u"แข็ง", {{20, u"แข็ง", u"khɛ\u030Cŋ", u"ケェング↗"}}},
       {u"เงิน", {{66, u"เงิน", u"ŋəən", u"ングーン"}}},
       {u"โรงเรียน", {{12, u"โรง", u"rooŋ", u"ローング"}, {50, u"เรียน", u"riːan", u"リィーアン"}}}},
      ThaiOptions{.ngFinalAsN = false});
  ExpectReadings({{u"ข้าง", {{118, u"ข้าง", u"kha\u0302aŋ", u"カーング"}}}},
                 ThaiOptions{.ngFinalAsN = false, .toneArrows = false});
  ExpectReadings({{u"ข้าง", {{118, u"ข้าง", u"kha\u0302aŋ", u"カーン"}}},
                  {u"ไก่", {{2, u"ไก่", u"ka\u0300y", u"ガイ"}}}},
                 ThaiOptions{.toneArrows = false});
  // shortStopKana shortens only ーック and ーップ.
  ExpectReadings({{u"ปาก", {{160, u"ปาก", u"pa\u0300ak", u"パーク_"}}},
                  {u"พูด", {{132, u"พูด", u"phu\u0302ut", u"プーッ↘"}}},
                  {u"ก็อก", {{128, u"ก็อก", u"kɔ\u0300k", u"ゴォック_"}}}},
                 ThaiOptions{.shortStopKana = true});
}

TEST(SyllableRules, ClassCarryRaisesASonorantInitialAndIsLeftSet) {
  struct CarryCase {
    bool high, mid;
    const char16_t* word;
    Row row;
  };
  const CarryCase cases[] = {
      {true, false, u"นา", {190, u"นา", u"na\u030Ca", u"ナー↗"}},
      {true, false, u"พา", {190, u"พา", u"phaa", u"パー"}},  // พ is no sonorant
      {true, false, u"ไน", {4, u"ไน", u"na\u030Cy", u"ナイ↗"}},
      {false, true, u"ม่า", {162, u"ม่า", u"ma\u0300a", u"マー_"}},
      {true, true, u"ม่า", {162, u"ม่า", u"ma\u0300a", u"マー_"}},  // mid wins
  };
  for (const CarryCase& c : cases) {
    ClassCarry carry{c.high, c.mid};
    EXPECT_EQ(Describe(ReadWord(c.word, {}, carry)), Describe({c.row})) << TextToUtf8(c.word);
    EXPECT_TRUE(carry.HighClassCarry == c.high && carry.MidClassCarry == c.mid)
        << "the scanner, not the rules, clears the carry";
  }
}

TEST(SyllableRules, NothingChangesWhenNoRuleFits) {
  // ไ, เ and โ need a consonant right after them; a lone ก with no vowel or final fits no rule.
  for (const char16_t* word : {u"ไ", u"เ๑", u"เา", u"โ a", u"ก"}) {
    for (const bool cluster : {false, true}) {
      const Text padded = u" " + Text(word) + u"  ";
      ThaiOptions opts;
      ClassCarry carry;
      SyllableTable table;
      ScanContext ctx{padded, static_cast<long>(padded.size()), 2, cluster, opts, carry, table};
      const bool matched =
          IsThaiConsonant(ctx.At(2)) ? MatchConsonantInitial(ctx) : MatchLeadingVowel(ctx);
      EXPECT_FALSE(matched) << TextToUtf8(word) << " cluster " << cluster;
      EXPECT_EQ(ctx.pos, 2) << TextToUtf8(word);
      EXPECT_TRUE(table.Empty()) << TextToUtf8(word);
    }
  }
}

TEST(SyllableRules, ARuleNeedsRemAtLeastItsLength) {
  // ไก่ with the scan's end placed before ่: rule 2 would need three letters, so rule 4 reads ไก.
  const Text padded = u" ไก่  ";
  ThaiOptions opts;
  ClassCarry carry;
  SyllableTable table;
  ScanContext ctx{padded, 3, 2, false, opts, carry, table};
  ASSERT_TRUE(MatchLeadingVowel(ctx));
  EXPECT_EQ(Describe(table), Describe({{4, u"ไก", u"kay", u"ガイ"}}));
  EXPECT_EQ(ctx.pos, 4);
}

}  // namespace
}  // namespace quorvel
