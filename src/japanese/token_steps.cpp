#include "japanese/token_steps.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_map>

#include "text/comma_text.h"
#include "text/replace_all.h"
#include "text/trim.h"

namespace quorvel {

bool IsPassThrough(TextView token) {
  return !token.empty() && token.front() == u'$' && token.back() == u'$';
}

std::vector<Text> SplitTokens(TextView field) {
  std::vector<Text> tokens = SplitCommaText(field);
  std::erase_if(tokens, [](const Text& t) { return t.empty(); });
  return tokens;
}

void ConfirmProperNouns(ConversionTable& kanaTable, const ProperNounTable& nouns, TextView text,
                        const ProperNounQuestion& ask) {
  if (!ask) return;
  // The tail of the first row (in table order) of each token.
  std::unordered_map<Text, const Text*> tailOfToken;
  for (const ProperNoun& noun : nouns) tailOfToken.try_emplace(noun.token, &noun.tail);
  for (const ProperNoun& noun : nouns) {
    if (noun.kana.empty() || text.find(noun.kana) == TextView::npos) continue;
    const Text message = u"固有名詞データにある「" + noun.kana + u"」がヒットしました。これは" +
                         *tailOfToken.at(noun.token);
    if (ask(message)) kanaTable.InsertAt(0, noun.kana, noun.token);
  }
}

TokenPlace PlaceOf(const std::vector<Text>& tokens, size_t i) {
  return {i == 0 || tokens[i - 1] == kWordBreak,
          i + 1 >= tokens.size() || tokens[i + 1] == kWordBreak};
}

void ResolveGlottalStops(std::vector<Text>& tokens) {
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    Text& token = tokens[i];
    if (token.empty() || token.back() != u'?' || tokens[i + 1].empty()) continue;
    switch (tokens[i + 1].front()) {
      case u'k':
        token.back() = u'k';
        break;
      case u't':
      case u's':
      case u'c':
      case u'd':
        token.back() = u't';
        break;
      case u'p':
      case u'b':
        token.back() = u'p';
        break;
      default:
        break;
    }
  }
}

namespace {

// Doubles every short vowel v of a token that ends in a short v; long vowels
// (vv) are kept as they are. The marker never occurs in a token: the ReplaceAll
// that puts it back does not search the text it inserts.
void LengthenVowel(Text& token, TextView single, TextView twice, TextView marker) {
  ReplaceAll(token, twice, marker);
  if (token.ends_with(single)) ReplaceAll(token, single, twice);
  ReplaceAll(token, marker, twice);
}

}  // namespace

void LengthenOpenAO(std::vector<Text>& tokens) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    Text& token = tokens[i];
    if (IsPassThrough(token) || PlaceOf(tokens, i).wordFinal) continue;
    LengthenVowel(token, u"a", u"aa", u"&SA&");
    LengthenVowel(token, u"o", u"oo", u"&SO&");
  }
}

namespace {

// A phonetic token cut into its parts: "khaNt" -> kh, a, Nt; "kyoo" -> ky, oo.
struct Syllable {
  Text onset;  // letters before the first vowel, possibly none
  Text vowel;  // the run of vowel letters
  Text coda;   // one of kCodas
};

// The finals a syllable token of the tables can end in.
constexpr TextView kCodas[] = {u"",  u"?", u"k",  u"t",  u"p",  u"n",
                               u"m", u"ŋ", u"N?", u"Nk", u"Nt", u"Np"};

// Onsets Thai writes aspirated (k t p c) or as ก (ŋ) in a word's first syllable.
struct InitialOnset {
  TextView inside;
  TextView initial;
};
constexpr InitialOnset kInitialOnsets[] = {
    {u"k", u"kh"}, {u"ky", u"khy"}, {u"kw", u"khw"},  // ก -> ค
    {u"t", u"th"}, {u"ty", u"thy"},                   // ต -> ท
    {u"p", u"ph"}, {u"py", u"phy"},                   // ป -> พ
    {u"c", u"ch"},                                    // จ -> ช
    {u"ŋ", u"g"},  {u"ŋy", u"gy"},  {u"ŋw", u"gw"},   // ง -> ก
};

bool IsVowelLetter(char16_t c) {
  return c == u'a' || c == u'i' || c == u'u' || c == u'e' || c == u'o';
}
bool IsSmallLetter(char16_t c) { return (c >= u'a' && c <= u'z') || c == u'ŋ'; }

// The parts of a syllable token, or nullopt for anything else (a lone final,
// a character no table knew, a form typed by hand that the notation lacks).
std::optional<Syllable> CutSyllable(TextView token) {
  size_t v = 0;
  while (v < token.size() && !IsVowelLetter(token[v])) {
    if (!IsSmallLetter(token[v])) return std::nullopt;
    ++v;
  }
  size_t c = v;
  while (c < token.size() && IsVowelLetter(token[c])) ++c;
  if (c == v || std::ranges::find(kCodas, token.substr(c)) == std::end(kCodas)) return std::nullopt;
  return Syllable{Text(token.substr(0, v)), Text(token.substr(v, c - v)), Text(token.substr(c))};
}

// A short vowel, or one written twice: the vowels a final can follow.
bool IsPlainVowel(TextView vowel) {
  return vowel.size() == 1 || (vowel.size() == 2 && vowel[0] == vowel[1]);
}

// The final of ん before the next token of the word (nullptr: none follows).
TextView NasalBefore(const Text* next) {
  if (!next || next->empty()) return u"N?";
  const char16_t c = next->front();
  if (c == u'm' || c == u'b' || c == u'p') return u"Np";
  if (c == u'k' || c == u'g' || c == u'ŋ') return u"Nk";
  return IsSmallLetter(c) ? u"Nt" : u"N?";
}

void SpellSyllable(Syllable& s, bool initial, const Text* next) {
  if (initial) {
    for (const InitialOnset& row : kInitialOnsets)
      if (s.onset == row.inside) {
        s.onset = row.initial;
        break;
      }
  }
  if (s.coda.starts_with(u'N')) {
    s.coda = NasalBefore(next);
  } else if (s.coda == u"?") {
    if (next && (next->starts_with(u'ŋ') || next->starts_with(u'g'))) s.coda = u"k";
  } else if (s.coda.empty()) {
    if (next && next->starts_with(u"ts") && IsPlainVowel(s.vowel)) {
      s.coda = u"t";  // つ after a vowel: มัตสึ
    } else if (s.vowel.size() == 1 && s.vowel != u"i") {
      if (next)
        s.vowel += s.vowel;
      else if (s.vowel == u"u")
        s.coda = u"?";
    }
  }
}

}  // namespace

void SpellByWordPlace(std::vector<Text>& tokens) {
  auto edge = [&](size_t i) { return i >= tokens.size() || IsPassThrough(tokens[i]); };
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (edge(i)) continue;
    std::optional<Syllable> s = CutSyllable(tokens[i]);
    if (!s) continue;
    const bool initial = i == 0 || edge(i - 1);
    // The next token is looked at before it is spelled itself; only a word's
    // first token changes its onset, and that one never follows in the word.
    SpellSyllable(*s, initial, edge(i + 1) ? nullptr : &tokens[i + 1]);
    tokens[i] = s->onset + s->vowel + s->coda;
  }
}

Text JoinSpaced(const std::vector<Text>& tokens) {
  Text out;
  for (const Text& token : tokens) {
    out += token;
    out += u' ';
  }
  TrimControlAndBlanksInPlace(out);
  return out;
}

Text JoinThai(const std::vector<Text>& entries) {
  Text out;
  for (const Text& entry : entries) {
    if (entry == kWordBreak)
      out += u' ';
    else
      out += entry;
  }
  TrimControlAndBlanksInPlace(out);
  return out;
}

}  // namespace quorvel
