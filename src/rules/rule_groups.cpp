/*
 * Sends a scan position to the syllable rule table that can read it: a leading vowel picks its own
 * group, and a consonant goes to the consonant-initial table.
 */
#include "rules/rule_groups.h"

#include "rules/rule_table.h"

namespace quorvel {

bool MatchLeadingVowel(ScanContext& ctx) {
  for (const rules::RuleGroup* group :
       {&rules::kSaraAiGroup, &rules::kSaraOGroup, &rules::kSaraAeGroup, &rules::kSaraEGroup}) {
    // The four lead sets share no letter, so at most one group fits, and a miss in that group
    // returns false without trying another.
    if (group->leads.find(ctx.At(ctx.pos)) != std::u16string_view::npos) {
      return rules::MatchRuleGroup(ctx, *group);
    }
  }
  return false;
}

bool MatchConsonantInitial(ScanContext& ctx) {
  return rules::MatchRuleGroup(ctx, rules::kConsonantInitialGroup);
}

}  // namespace quorvel
