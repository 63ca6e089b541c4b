// Japanese kana to Thai script in three table-driven steps:
// 変換1 kana -> romaji, 変換2 romaji -> phonetic, 変換3 phonetic -> Thai.
// Each step re-reads its tables from the jdata folder on every call.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "kernel/text.h"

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
  bool AO_Flg = false;  // lengthen a and o inside words (変換2)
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
StepResult RomajiToPhonetic(TextView input, const JapaneseFiles& files, const JapaneseOptions& opts);
StepResult PhoneticToThai(TextView input, const JapaneseFiles& files);

}  // namespace quorvel
