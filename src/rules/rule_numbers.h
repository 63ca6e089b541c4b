// The rule numbers of the readings that are not rows of a rule table: the
// scanner's own readings, written into the syllable table like any rule
// number. The table rows are numbered 1 to 196 (rules/leading_vowel/,
// rules/consonant_initial/), the special words 197 to 199 and the lone
// consonants 200 to 242 (rules/special_words.cpp).
#pragma once

namespace quorvel::rule_number {

inline constexpr int kUnread = -1;        // a Thai letter no rule reads, kept as it is
inline constexpr int kPassedThrough = 0;  // a character that is not Thai, passed through
inline constexpr int kSilentConsonant = 300;  // a consonant with ์, joined to the syllable before
inline constexpr int kRepetition = 400;       // ๆ: the syllable before, again
inline constexpr int kAbbreviation = 450;     // ฯ: dropped from every line
inline constexpr int kListedWord = 500;       // a word of the exception list
inline constexpr int kNumber = 800;           // Thai digits, read out as a number

// Lone consonants tie themselves to the next syllable in the joined lines.
inline constexpr int kFirstLoneConsonant = 200;
inline constexpr int kLastLoneConsonant = 250;
constexpr bool IsLoneConsonant(int rule) {
  return rule >= kFirstLoneConsonant && rule <= kLastLoneConsonant;
}

}  // namespace quorvel::rule_number
