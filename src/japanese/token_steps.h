// The pieces the three Japanese-to-Thai steps are built from. Tokens are the
// blank-separated words of the romaji and phonetic fields.
#pragma once

#include <vector>

#include "japanese/conversion_table.h"
#include "japanese/japanese.h"
#include "text/text.h"

namespace quorvel {

// "$SP$" stands for a space of the Japanese input and becomes one space of the
// Thai text.
inline constexpr TextView kWordBreak = u"$SP$";

// A token whose first and last characters are both "$" ("$" alone included)
// passes the romaji and phonetic tables unchanged.
bool IsPassThrough(TextView token);

// Cuts a field into tokens by the comma-text rules: runs of blanks and single
// commas separate tokens, a double-quoted stretch is one token. An empty token
// (two commas in a row, a trailing comma, "") stands for nothing and is left
// out, so it neither yields output nor hides the token after it.
//   SplitTokens(u"ka?  ta,\"$SP$\",,ka") -> {ka?, ta, $SP$, ka}
std::vector<Text> SplitTokens(TextView field);

// Asks about each proper noun of the table, in table order, whose kana occurs
// in text; each Yes puts (kana, token) at the front of kanaTable. The message
// is "固有名詞データにある「" + kana + "」がヒットしました。これは" + tail, the
// tail taken from the first row in table order with the same token. An empty
// ask answers No to every question.
void ConfirmProperNouns(ConversionTable& kanaTable, const ProperNounTable& nouns, TextView text,
                        const ProperNounQuestion& ask);

// Where a token stands in its word: words are the runs of tokens between
// word breaks "$SP$" and the ends of the list.
struct TokenPlace {
  bool wordInitial = false;
  bool wordFinal = false;
};
TokenPlace PlaceOf(const std::vector<Text>& tokens, size_t i);

// Settles the final "?" of every token but the last from the next token's
// first letter: k -> k; t, s, c, d -> t; p, b -> p; anything else keeps "?".
//   {ka?, ta} -> {kat, ta};  {ka?, ŋa} -> {ka?, ŋa};  {ka?} -> {ka?}
void ResolveGlottalStops(std::vector<Text>& tokens);

// The lengthening option (lengthenAO): in every token that is not the last of its
// word and not a pass-through token, a token ending in short a has its short
// a doubled, then the same for o. Long vowels are kept.
//   {ka, ko, kai, ta, $SP$} -> {kaa, koo, kai, ta, $SP$}
void LengthenOpenAO(std::vector<Text>& tokens);

// The spelling option (officialSpelling), run after ResolveGlottalStops: writes
// into each syllable token what its place in the word decides, so that the
// Thai table gives the spelling Thai uses for Japanese names. A word here is a
// run of tokens between pass-through tokens ("$SP$" and the proper-noun
// tokens, which stay as they are) and the ends of the list. Tokens that are
// not onset + vowels + final (see CutSyllable in the .cpp) are left alone.
//  - The first token of a word: k t p c ŋ (and ky kw ty py ŋy ŋw) become
//    kh th ph ch g (khy khw thy phy gy gw): ค ท พ ช ก.
//  - An open short a, e, o or u is doubled when more of the word follows
//    (า เ– โ– ู) and stays short at its end, u being written u? there (ุ).
//    i stays short; long vowels and ai stay.
//  - ん (N?, Nk, Nt, Np) is settled from the next token of the word: m b p
//    -> Np (ม), k g ŋ -> Nk (ง), any other letter -> Nt (น); at the end of
//    the word it is N? (ง).
//  - っ before ŋ or g closes with k as before k; an open syllable before
//    ts (つ) is closed with t (มัตสึ, โอตสึ).
//   {koN?, ni, ci, wa} -> {khoNt, ni, ci, wa}   (คนนิจิวะ)
//   {ma, tsu, mo, to} -> {mat, tsuu, moo, to}   (มัตสึโมโตะ)
//   {su, dzu, ki, $SP$, ŋiN?, ka} -> {suu, dzuu, ki, $SP$, giNk, ka}
void SpellByWordPlace(std::vector<Text>& tokens);

// Every token followed by one space, then U+0000..U+0020 trimmed at both ends.
Text JoinSpaced(const std::vector<Text>& tokens);

// The entries one after another, each "$SP$" as one space, then U+0000..U+0020
// trimmed at both ends.
Text JoinThai(const std::vector<Text>& entries);

}  // namespace quorvel
