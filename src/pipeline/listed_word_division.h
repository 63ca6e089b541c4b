// Dividing the letters of a listed word among the syllables of its reading.
// The exception list gives a word's reading syllable by syllable (blanks in
// its phonetic text) but not where each syllable's letters are; this finds
// them at run time, so a word a user adds to the list is divided too.
#pragma once

#include <span>
#include <vector>

#include "text/text.h"

namespace quorvel {

// What a syllable of the reading asks of its letters: the onset it is heard
// with and the final that closes it.
struct HeardSyllable {
  Text onset;      // "kh", "pr", "ŋ", "ʔ"; empty when the text starts with a vowel
  char16_t final;  // k t p m n ŋ y w, or 0 for an open syllable (or a glottal stop)
};

// The onset and final of one syllable of IPA text with tone marks, A- or
// B-type (a B-type final i or o after another vowel counts as y or w).
//   HeardOf(u"khráp") == {u"khr", u'p'};  HeardOf(u"bai") == {u"b", u'y'}
HeardSyllable HeardOf(TextView syllable);

// Where each syllable's letters begin: syllables.size() + 1 ascending
// positions, the first 0 and the last thai.size(); syllable i has the letters
// [at[i], at[i + 1]). The division is the one that best lets each syllable
// begin with a letter sounding its onset (past a leading vowel, a silent ห or
// อ before a sonorant, the silent ร of ทร/สร/ศร/ซร/จร) and hold a letter that
// sounds its final, without cutting a vowel sign or tone mark from its
// consonant. A syllable whose letters are all shared with the one before (the
// linking syllable of วิทยา, วิท-ทะ-ยา, whose ท closes one syllable and opens
// the next) gets no letters:
//   DivideListedWord(u"วิทยา", {wít, thá, yaa}) == {0, 3, 3, 5}
//   DivideListedWord(u"สวัสดี", {sa, wàt, dii}) == {0, 1, 4, 6}
// Empty when there is no syllable, no letter, or the word is too long to
// divide (more than kMaxDividedLetters letters or kMaxDividedSyllables
// syllables, or a syllable would need more than kMaxSyllableLetters letters).
std::vector<size_t> DivideListedWord(TextView thai, std::span<const TextView> syllables);

inline constexpr size_t kMaxDividedLetters = 256;
inline constexpr size_t kMaxDividedSyllables = 64;
inline constexpr size_t kMaxSyllableLetters = 32;

// The letter a linking syllable shares with the syllable before it: a
// consonant just before position at that closes before and opens syllable
// (ท for วิทยา at 3, with wít and thá), or nothing.
TextView SharedLetter(TextView thai, size_t at, TextView before, TextView syllable);

}  // namespace quorvel
