// Hygiene of the syllable rule tables: every rule number has exactly one row, and each row is
// consistent with itself (its lengths, its tone arguments and its recipes agree with its
// spelling), so a slip in one cell of a table shows up here rather than as a wrong reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "rules/rule_table.h"

namespace quorvel::rules {
namespace {

using notation::D;
using notation::F;
using notation::I;
using notation::MARK;
using notation::DeadLongIfStop;
using notation::DeadShortIfStop;
using notation::Live;
using notation::T;

struct GroupRange {
  const RuleGroup* group;
  const char* name;
  int first, last;
};

const GroupRange kGroups[] = {
    {&kSaraAiGroup, "ไ ใ", 1, 4},
    {&kSaraOGroup, "โ", 5, 16},
    {&kSaraAeGroup, "แ", 17, 32},
    {&kSaraEGroup, "เ", 33, 96},
    {&kConsonantInitialGroup, "consonant-initial", 97, 196},
};

bool Has(const RulePair& row, char16_t element) {
  return std::find(row.spelling.begin(), row.spelling.end(), element) != row.spelling.end();
}

long SpellingLength(const RulePair& row) {
  return std::find(row.spelling.begin(), row.spelling.end(), u'\0') - row.spelling.begin();
}

bool SamePart(const Part& a, const Part& b) { return a.kind == b.kind && a.c == b.c; }

TEST(RuleTables, EveryRuleNumberHasExactlyOneRowInItsGroupInOrder) {
  std::map<int, std::string> owner;  // rule number -> group
  for (const GroupRange& g : kGroups) {
    int previous = 0;
    for (const RulePair& row : g.group->pairs) {
      EXPECT_EQ(row.odd % 2, 1) << g.name << " row " << row.odd << " must start at an odd number";
      EXPECT_GT(row.odd, previous) << g.name << ": rows are tried in the order of their numbers";
      previous = row.odd;
      EXPECT_TRUE(row.odd >= g.first && row.odd + 1 <= g.last) << g.name << " row " << row.odd;
      for (const int rule : {row.odd, row.odd + 1}) {
        EXPECT_TRUE(owner.emplace(rule, g.name).second) << "rule " << rule << " has two rows";
      }
    }
  }
  for (int rule = 1; rule <= 196; ++rule) EXPECT_TRUE(owner.count(rule)) << "rule " << rule;
  EXPECT_EQ(owner.size(), 196u);
}

TEST(RuleTables, EachRowAgreesWithItsSpelling) {
  constexpr std::array<std::string_view, 26> kVowelCodes = {
      "a",  "aa", "i",  "ii", "u",  "uu", "U",   "UU", "W",   "WW", "e",   "ee",  "E",
      "EE", "o",  "oo", "O",  "OO", "ia", "iia", "Ua", "UUa", "ua", "uua", "WWy", "aw"};
  for (const GroupRange& g : kGroups) {
    const long lead = g.group->leads.empty() ? 0 : 1;
    for (const RulePair& row : g.group->pairs) {
      SCOPED_TRACE(std::string(g.name) + " rule " + std::to_string(row.odd));
      // Len: the lead letter, the initial and the spelling; the cluster form one letter more.
      EXPECT_EQ(row.len.single, lead + 1 + SpellingLength(row));
      EXPECT_EQ(row.len.cluster, row.len.single + 1);
      // A tone mark in the spelling is passed as MARK with kind Live; without one, NoMark.
      EXPECT_EQ(row.tone.mark == MARK, Has(row, T));
      if (row.tone.mark == MARK) {
        EXPECT_TRUE(row.tone.kind == Live);
      }
      const bool stopKind = row.tone.kind == DeadShortIfStop || row.tone.kind == DeadLongIfStop;
      if (stopKind) {
        EXPECT_TRUE(Has(row, F));
      }
      // The phonetic opens with the initial and the first vowel, then the diacritic.
      EXPECT_TRUE(SamePart(row.phonetic[0], I));
      EXPECT_TRUE(row.phonetic[1].kind == Part::kLetter || row.phonetic[1].kind == Part::kCode);
      EXPECT_TRUE(SamePart(row.phonetic[2], D));
      EXPECT_EQ(std::count_if(row.phonetic.begin(), row.phonetic.end(),
                              [](const Part& p) { return SamePart(p, D) || SamePart(p, I); }),
                2);
      // FP(F) is read in the phonetic exactly when the spelling has a final, and the katakana
      // final is FP(F) then too.
      const bool phoneticFinal =
          std::any_of(row.phonetic.begin(), row.phonetic.end(),
                      [](const Part& p) { return SamePart(p, notation::FP(F)); });
      EXPECT_EQ(phoneticFinal, Has(row, F));
      EXPECT_EQ(SamePart(row.katakana.final, notation::FP(F)), Has(row, F));
      EXPECT_NE(std::find(kVowelCodes.begin(), kVowelCodes.end(), row.katakana.vowel),
                kVowelCodes.end())
          << "katakana nucleus " << row.katakana.vowel;
      // The fixed ร readings belong to 195/196 alone.
      EXPECT_EQ(row.extra == Extra::kRFinalReading, row.odd == 195);
    }
  }
}

}  // namespace
}  // namespace quorvel::rules
