// placeholder
#include "japanese/japanese.h"
namespace quorvel {
JapaneseFiles JapaneseFiles::InFolder(const std::filesystem::path& d) {
  return {d / "kana_rome.txt", d / "rome_ipa.txt", d / "ipa_thai.txt", d / "n_special.txt"};
}
StepResult KanaToRomaji(TextView in, const JapaneseFiles&, const ProperNounQuestion&) { return {StepResult::Status::Done, Text(in), {}}; }
StepResult RomajiToPhonetic(TextView in, const JapaneseFiles&, const JapaneseOptions&) { return {StepResult::Status::Done, Text(in), {}}; }
StepResult PhoneticToThai(TextView in, const JapaneseFiles&) { return {StepResult::Status::Done, Text(in), {}}; }
}  // namespace quorvel
