// Japanese kana to Thai script in three table-driven steps:
// 変換1 kana -> romaji, 変換2 romaji -> phonetic, 変換3 phonetic -> Thai.
// Each step re-reads its tables from the jdata folder on every call.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "japanese/conversion_table.h"
#include "text/text.h"

namespace quorvel {

// The four table files of the jdata folder.
struct JapaneseFiles {
  std::filesystem::path kanaRome;  // kana_rome.txt
  std::filesystem::path romeIpa;   // rome_ipa.txt
  std::filesystem::path ipaThai;   // ipa_thai.txt
  std::filesystem::path nSpecial;  // n_special.txt
  static JapaneseFiles InFolder(const std::filesystem::path& jdataFolder);
};

struct JapaneseOptions {
  bool lengthenAO = false;  // lengthen a and o inside words (変換2)
  // Spell each syllable by its place in the word, as Thai writes Japanese
  // names (変換2, SpellByWordPlace); lengthenAO then has nothing left to do.
  bool officialSpelling = false;
  friend bool operator==(const JapaneseOptions&, const JapaneseOptions&) = default;
};

// Asked once per proper noun found in the input; receives the whole message
// text and returns true for Yes.
using ProperNounQuestion = std::function<bool(const Text& message)>;

struct StepResult {
  enum class Status {
    Done,     // text holds the new field contents
    Skipped,  // nothing to do (変換2 without rome_ipa.txt): fields stay as they are
    Error,    // a table exists but could not be read: error names it, fields stay
  };
  Status status = Status::Done;
  Text text;
  std::string error;
};

StepResult KanaToRomaji(TextView input, const JapaneseFiles& files, const ProperNounQuestion& ask);
StepResult RomajiToPhonetic(TextView input, const JapaneseFiles& files,
                            const JapaneseOptions& opts);
StepResult PhoneticToThai(TextView input, const JapaneseFiles& files);

// The four tables read once, for a run of many conversions (the command line).
// The steps above read their own files at every call instead.
struct JapaneseTables {
  ConversionTable kanaRome;
  std::optional<ConversionTable> romeIpa;  // nullopt: rome_ipa.txt does not exist
  ConversionTable ipaThai;
  ProperNounTable properNouns;
};

// Reads the four files. A missing file gives an empty table; a file that exists
// but cannot be read gives nullopt and error naming it.
std::optional<JapaneseTables> LoadJapaneseTables(const JapaneseFiles& files, std::string& error);

// The steps on tables already read. They cannot fail; RomajiToPhonetic gives
// Skipped when tables.romeIpa is nullopt.
Text KanaToRomaji(TextView input, const JapaneseTables& tables, const ProperNounQuestion& ask);
StepResult RomajiToPhonetic(TextView input, const JapaneseTables& tables,
                            const JapaneseOptions& opts);
Text PhoneticToThai(TextView input, const JapaneseTables& tables);

}  // namespace quorvel
