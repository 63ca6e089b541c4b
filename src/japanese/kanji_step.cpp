/*
 * Connects the name lists, the kanji reader and the kana-to-romaji step. ReadKanjiStep loads the
 * reading list on each call and reads the input with it. LoadKanjiTables loads both lists once.
 * AddThaiSpellings turns the Thai spellings into proper-noun rows placed after those already in
 * the table. The spelling-option KanaToRomaji loads the kanji tables and the kana_rome and
 * n_special tables, adds the Thai rows, then converts. A list that exists but cannot be read stops
 * the step with that list's error, while warnings for lines that are not rows are passed on.
 */
#include "japanese/kanji_step.h"

#include <algorithm>
#include <unordered_set>

namespace quorvel {

KanjiFiles KanjiFiles::InFolder(const std::filesystem::path& jdataFolder) {
  return {jdataFolder / "kanji_readings.txt", jdataFolder / "thai_spellings.txt"};
}

KanjiStepResult ReadKanjiStep(TextView input, const KanjiFiles& files,
                              std::shared_ptr<const MorphAnalyzer> analyzer) {
  KanjiStepResult result;
  // Kana-only input returns before any list is loaded, so an unreadable list cannot make it fail.
  if (!HoldsKanji(input)) {
    result.reading.kana = Text(input);
    return result;
  }
  // Loaded afresh on every call; a Missing file is not Unreadable, so it falls through with an
  // empty list.
  LoadedReadingList list = LoadReadingList(files.readings);
  if (list.state == FileState::Unreadable) {
    result.status = StepResult::Status::Error;
    result.error = std::move(list.error);
    return result;
  }
  result.warnings = std::move(list.warnings);
  result.reading = KanjiReader(std::move(list.list), std::move(analyzer)).Read(input);
  return result;
}

std::optional<KanjiTables> LoadKanjiTables(const KanjiFiles& files,
                                           std::shared_ptr<const MorphAnalyzer> analyzer,
                                           std::string& error) {
  LoadedReadingList list = LoadReadingList(files.readings);
  LoadedThaiSpellings spellings = LoadThaiSpellings(files.thaiSpellings);
  // Both files are read before either is checked; when both fail, the reading list's error is the
  // one reported.
  if (list.state == FileState::Unreadable || spellings.state == FileState::Unreadable) {
    error = list.state == FileState::Unreadable ? list.error : spellings.error;
    return std::nullopt;
  }
  KanjiTables tables{KanjiReader(std::move(list.list), std::move(analyzer)),
                     std::move(spellings.spellings), std::move(list.warnings)};
  // The Thai-spelling warnings follow the reading-list warnings.
  tables.warnings.insert(tables.warnings.end(), spellings.warnings.begin(),
                         spellings.warnings.end());
  return tables;
}

void AddThaiSpellings(ProperNounTable& nouns, const std::vector<ThaiSpelling>& spellings,
                      const KanjiReader& reader) {
  // Names n_special.txt asks about, in hiragana: such a name is left to it,
  // in whichever script it is written.
  std::unordered_set<Text> special;
  // Stored in hiragana, so a katakana row of n_special.txt also blocks the same name written in
  // hiragana or kanji.
  for (const ProperNoun& noun : nouns) special.insert(ToHiragana(noun.kana));
  std::unordered_set<Text> asked;
  ProperNounTable added;
  size_t number = 0;
  for (const ThaiSpelling& spelling : spellings) {
    // Kana-only written forms also go through the reader and come back unchanged.
    const KanjiReading reading = reader.Read(spelling.written);
    // A spelling is dropped when any piece stays unread or the reading is empty.
    if (!reading.unread.empty() || reading.kana.empty()) continue;
    // The reading as the kanji path writes it (あべ　しんぞう), as typed without
    // the word break, and in katakana.
    Text joined = reading.kana;
    std::erase(joined, u'\u3000');
    if (special.contains(ToHiragana(reading.kana)) || special.contains(ToHiragana(joined)))
      continue;
    // The counter advances only for spellings that get this far, so the tokens run $TH1$, $TH2$,
    // ... with no gaps for skipped rows.
    const Text token = u"$TH" + Utf8ToText(std::to_string(++number)) + u"$";
    const Text tail = u"「" + spelling.thai + u"」とタイ語で書き慣わされた名前ですか？";
    // Up to four rows share one token, and a form already asked about, whether by an earlier
    // spelling or earlier in these four, is not added again. For example, とうきょう has no word break,
    // so its four forms are とうきょう twice and トウキョウ twice, which gives two rows.
    for (const Text& kana : {reading.kana, joined, ToKatakana(reading.kana), ToKatakana(joined)})
      if (asked.insert(kana).second) added.push_back({kana, token, spelling.thai, tail});
  }
  // Shorter kana come first, and stable_sort keeps spelling order among equal lengths.
  std::stable_sort(added.begin(), added.end(), [](const ProperNoun& a, const ProperNoun& b) {
    return a.kana.size() < b.kana.size();
  });
  nouns.insert(nouns.end(), added.begin(), added.end());
}

StepResult KanaToRomaji(TextView input, const JapaneseFiles& files, const KanjiFiles& kanjiFiles,
                        const JapaneseOptions& opts, std::shared_ptr<const MorphAnalyzer> analyzer,
                        const ProperNounQuestion& ask) {
  // Without the option, neither kanji list is read.
  if (!opts.officialSpelling) return KanaToRomaji(input, files, ask);
  StepResult result;
  std::string error;
  const std::optional<KanjiTables> kanji = LoadKanjiTables(kanjiFiles, std::move(analyzer), error);
  auto kanaRome = LoadConversionTable(files.kanaRome);
  auto nouns = LoadProperNounTable(files.nSpecial);
  // All three are loaded before checking; the error reported is from the first that failed, in the
  // order kanji tables, kana_rome, n_special.
  if (!kanji || kanaRome.Unreadable() || nouns.Unreadable()) {
    result.status = StepResult::Status::Error;
    result.error = !kanji ? error : kanaRome.Unreadable() ? kanaRome.error : nouns.error;
    return result;
  }
  JapaneseTables tables;
  tables.kanaRome = std::move(kanaRome.table);
  tables.properNouns = std::move(nouns.table);
  AddThaiSpellings(tables.properNouns, kanji->thaiSpellings, kanji->reader);
  result.text = KanaToRomaji(input, tables, ask);
  return result;
}

}  // namespace quorvel
