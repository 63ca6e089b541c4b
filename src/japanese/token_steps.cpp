#include "japanese/token_steps.h"

#include <unordered_map>

#include "pipeline/comma_text.h"
#include "pipeline/replace_all.h"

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

Text TrimControlsAndBlanks(Text text) {
  auto blank = [](char16_t c) { return c <= 0x0020; };
  size_t end = text.size();
  while (end > 0 && blank(text[end - 1])) --end;
  size_t start = 0;
  while (start < end && blank(text[start])) ++start;
  return text.substr(start, end - start);
}

}  // namespace

Text JoinSpaced(const std::vector<Text>& tokens) {
  Text out;
  for (const Text& token : tokens) {
    out += token;
    out += u' ';
  }
  return TrimControlsAndBlanks(std::move(out));
}

Text JoinThai(const std::vector<Text>& entries) {
  Text out;
  for (const Text& entry : entries) {
    if (entry == kWordBreak)
      out += u' ';
    else
      out += entry;
  }
  return TrimControlsAndBlanks(std::move(out));
}

}  // namespace quorvel
