#include "japanese/japanese.h"

#include <unordered_map>

#include "japanese/token_steps.h"

namespace quorvel {

JapaneseFiles JapaneseFiles::InFolder(const std::filesystem::path& jdataFolder) {
  return {jdataFolder / "kana_rome.txt", jdataFolder / "rome_ipa.txt", jdataFolder / "ipa_thai.txt",
          jdataFolder / "n_special.txt"};
}

namespace {

bool IsSpace(char16_t c) { return c == u' ' || c == u'\u3000'; }

// The longest key at position p, the proper nouns the user confirmed first
// (they stand in front of every row of the file).
const ConversionRow* MatchAt(const ConversionTable& confirmed, const ConversionTable& kanaRome,
                             TextView text, size_t p) {
  if (const ConversionRow* row = LongestMatch(confirmed, text, p)) return row;
  return LongestMatch(kanaRome, text, p);
}

std::vector<Text> KanaTokens(TextView text, const ConversionTable& confirmed,
                             const ConversionTable& kanaRome) {
  std::vector<Text> tokens;
  size_t p = 1;
  while (p <= text.size()) {
    const char16_t c = text[p - 1];
    if (IsSpace(c)) {
      tokens.emplace_back(kWordBreak);
      ++p;
      continue;
    }
    const ConversionRow* row = MatchAt(confirmed, kanaRome, text, p);
    if (!row) {
      tokens.emplace_back(1, c);
      ++p;
      continue;
    }
    // A row with an empty value reads its kana as nothing: no token, though a
    // key ending in the ideographic space still ends the word.
    if (IsPassThrough(row->value)) {
      tokens.push_back(row->value);
    } else {
      if (!row->value.empty()) tokens.push_back(row->value);
      if (row->key.back() == u'\u3000') tokens.emplace_back(kWordBreak);
    }
    p += row->key.size();  // keys are never empty, so the scan always moves on
  }
  return tokens;
}

template <typename Table>
bool Failed(const LoadedTable<Table>& loaded, StepResult& result) {
  if (!loaded.Unreadable()) return false;
  result.status = StepResult::Status::Error;
  result.error = loaded.error;
  return true;
}

}  // namespace

Text KanaToRomaji(TextView input, const JapaneseTables& tables, const ProperNounQuestion& ask) {
  ConversionTable confirmed;
  ConfirmProperNouns(confirmed, tables.properNouns, input, ask);
  return JoinSpaced(KanaTokens(input, confirmed, tables.kanaRome));
}

StepResult RomajiToPhonetic(TextView input, const JapaneseTables& tables,
                            const JapaneseOptions& opts) {
  StepResult result;
  if (!tables.romeIpa) {
    result.status = StepResult::Status::Skipped;
    return result;
  }
  std::vector<Text> tokens = SplitTokens(input);
  for (Text& token : tokens) {
    if (IsPassThrough(token)) continue;
    if (const ConversionRow* row = ExactMatch(*tables.romeIpa, token)) token = row->value;
  }
  // A row with an empty value maps its token to nothing.
  std::erase_if(tokens, [](const Text& t) { return t.empty(); });
  ResolveGlottalStops(tokens);
  if (opts.officialSpelling)
    SpellByWordPlace(tokens);  // lengthens what lengthenAO would, and more
  else if (opts.lengthenAO)
    LengthenOpenAO(tokens);
  result.text = JoinSpaced(tokens);
  return result;
}

Text PhoneticToThai(TextView input, const JapaneseTables& tables) {
  std::vector<Text> entries;
  for (Text& token : SplitTokens(input)) {
    if (token == kWordBreak) {
      entries.push_back(std::move(token));
    } else if (tables.ipaThai.empty()) {
      // Nothing to walk: every token but the word break is dropped, pass-through
      // tokens too.
    } else if (IsPassThrough(token)) {
      entries.push_back(std::move(token));
    } else if (const ConversionRow* row = ExactMatch(tables.ipaThai, token)) {
      entries.push_back(row->value);
    }
    // A token the table does not know leaves no trace.
  }
  // The proper-noun tokens become their Thai spelling, the first row in table
  // order (the last in the file) deciding.
  std::unordered_map<Text, const Text*> thaiOfToken;
  for (const ProperNoun& noun : tables.properNouns) thaiOfToken.try_emplace(noun.token, &noun.thai);
  for (Text& entry : entries) {
    const auto it = thaiOfToken.find(entry);
    if (it != thaiOfToken.end()) entry = *it->second;
  }
  return JoinThai(entries);
}

std::optional<JapaneseTables> LoadJapaneseTables(const JapaneseFiles& files, std::string& error) {
  JapaneseTables tables;
  auto kanaRome = LoadConversionTable(files.kanaRome);
  auto romeIpa = LoadConversionTable(files.romeIpa);
  auto ipaThai = LoadConversionTable(files.ipaThai);
  auto nouns = LoadProperNounTable(files.nSpecial);
  for (const auto* loaded : {&kanaRome, &romeIpa, &ipaThai}) {
    if (loaded->Unreadable()) {
      error = loaded->error;
      return std::nullopt;
    }
  }
  if (nouns.Unreadable()) {
    error = nouns.error;
    return std::nullopt;
  }
  tables.kanaRome = std::move(kanaRome.table);
  if (romeIpa.state != FileState::Missing) tables.romeIpa = std::move(romeIpa.table);
  tables.ipaThai = std::move(ipaThai.table);
  tables.properNouns = std::move(nouns.table);
  return tables;
}

// The steps as the window's buttons run them: each reads only its own files,
// at every call, so an edited table takes effect at once.

StepResult KanaToRomaji(TextView input, const JapaneseFiles& files, const ProperNounQuestion& ask) {
  StepResult result;
  auto kanaRome = LoadConversionTable(files.kanaRome);
  auto nouns = LoadProperNounTable(files.nSpecial);
  if (Failed(kanaRome, result) || Failed(nouns, result)) return result;
  JapaneseTables tables;
  tables.kanaRome = std::move(kanaRome.table);
  tables.properNouns = std::move(nouns.table);
  result.text = KanaToRomaji(input, tables, ask);
  return result;
}

StepResult RomajiToPhonetic(TextView input, const JapaneseFiles& files,
                            const JapaneseOptions& opts) {
  StepResult result;
  auto romeIpa = LoadConversionTable(files.romeIpa);
  if (Failed(romeIpa, result)) return result;
  JapaneseTables tables;
  if (romeIpa.state != FileState::Missing) tables.romeIpa = std::move(romeIpa.table);
  return RomajiToPhonetic(input, tables, opts);
}

StepResult PhoneticToThai(TextView input, const JapaneseFiles& files) {
  StepResult result;
  auto ipaThai = LoadConversionTable(files.ipaThai);
  auto nouns = LoadProperNounTable(files.nSpecial);
  if (Failed(ipaThai, result) || Failed(nouns, result)) return result;
  JapaneseTables tables;
  tables.ipaThai = std::move(ipaThai.table);
  tables.properNouns = std::move(nouns.table);
  result.text = PhoneticToThai(input, tables);
  return result;
}

}  // namespace quorvel
