// The kanji path in front of the three steps, and the established Thai
// spellings of names:
//  - ReadKanjiStep reads text that holds kanji into kana (the window's 変換1
//    shows that reading in the ひらがな field; the next press converts it);
//  - with the spelling option, the names of thai_spellings.txt join the
//    proper-noun questions of 変換1 the way the names of n_special.txt do.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "japanese/japanese.h"
#include "japanese/kanji_reader.h"
#include "japanese/name_lists.h"

namespace quorvel {

// The two name lists of the jdata folder.
struct KanjiFiles {
  std::filesystem::path readings;       // kanji_readings.txt
  std::filesystem::path thaiSpellings;  // thai_spellings.txt
  static KanjiFiles InFolder(const std::filesystem::path& jdataFolder);
};

struct KanjiStepResult {
  StepResult::Status status = StepResult::Status::Done;  // Done or Error
  KanjiReading reading;               // kana: the new text of the ひらがな field
  std::string error;                  // for Error: the list exists but cannot be read
  std::vector<std::string> warnings;  // lines of the list that are not rows
};

// Reads kanji_readings.txt afresh (an edited list takes effect at once) and
// reads the input with it and the analyser (may be null). Text without kanji
// comes back as it is.
//   ReadKanjiStep(u"熊本", ...)  -> reading.kana u"くまもと", no unread pieces
//   ReadKanjiStep(u"東京★", ...) -> u"とうきょう★", unread {1, u"★"}
KanjiStepResult ReadKanjiStep(TextView input, const KanjiFiles& files,
                              std::shared_ptr<const MorphAnalyzer> analyzer);

// The kanji reader and the Thai spellings read once, for a run of many
// conversions (the command line).
struct KanjiTables {
  KanjiReader reader;
  std::vector<ThaiSpelling> thaiSpellings;
  std::vector<std::string> warnings;
};
// nullopt and error naming the file when a list exists but cannot be read.
std::optional<KanjiTables> LoadKanjiTables(const KanjiFiles& files,
                                           std::shared_ptr<const MorphAnalyzer> analyzer,
                                           std::string& error);

// Appends the Thai spellings to the proper-noun table as rows asked after
// those of n_special.txt, longer names later (a later Yes wins, so a longer
// name is not cut by a shorter one). A written form in kanji is asked about by
// its reading; hiragana is asked about in katakana too. A name that
// n_special.txt or an earlier row already asks about is not asked twice; a
// name whose kanji cannot be read is left out. Each row's token is "$THn$".
//   とうきょう	โตเกียว -> とうきょう, $TH1$, โตเกียว, 「โตเกียว」とタイ語で書き慣わされた名前ですか？
void AddThaiSpellings(ProperNounTable& nouns, const std::vector<ThaiSpelling>& spellings,
                      const KanjiReader& reader);

// 変換1 with the spelling option's names: as KanaToRomaji (files, ask), and when
// opts.officialSpelling is on the names of thai_spellings.txt are asked about too.
StepResult KanaToRomaji(TextView input, const JapaneseFiles& files, const KanjiFiles& kanjiFiles,
                        const JapaneseOptions& opts, std::shared_ptr<const MorphAnalyzer> analyzer,
                        const ProperNounQuestion& ask);

}  // namespace quorvel
