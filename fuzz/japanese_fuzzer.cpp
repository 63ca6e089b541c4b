// The three Japanese-to-Thai steps with any tables and any field text, as a
// user may edit the tables and the fields.
//
// Input: a flags byte, then five parts cut at the part marker:
//   kana_rome.txt, rome_ipa.txt, ipa_thai.txt, n_special.txt (file bytes, in
//   any encoding the files may have), and the text of the hiragana field
//   (UTF-16LE, any code unit).
// Flag bit 0 is lengthenAO; bits 1-4 leave out one table file each; bits 5-6 are
// the answers to the proper-noun questions, used in turn; bit 7 is
// officialSpelling (each syllable spelt by its place in the word).
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "japanese/japanese.h"
#include "text/text_file.h"

namespace quorvel::fuzz {
namespace {

void CheckStep(const StepResult& r) {
  // Every table is a readable file (or none), so no step may report an error.
  QUORVEL_FUZZ_CHECK(r.status != StepResult::Status::Error);
  TextToUtf8(r.text);
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const Input input = CutInput(data, size, 5);

  const std::filesystem::path& folder = ScratchFolder::Path();
  const JapaneseFiles files = JapaneseFiles::InFolder(folder);
  const std::filesystem::path* paths[] = {&files.kanaRome, &files.romeIpa, &files.ipaThai,
                                          &files.nSpecial};
  for (size_t i = 0; i < 4; ++i) {
    std::error_code ec;
    std::filesystem::remove(*paths[i], ec);
    if ((input.flags & (0x02 << i)) == 0) WriteBytes(*paths[i], input.parts[i]);
  }
  const bool romeIpaMissing = (input.flags & 0x04) != 0;

  JapaneseOptions opts;
  opts.lengthenAO = input.flags & 0x01;
  opts.officialSpelling = input.flags & 0x80;
  unsigned asked = 0;
  const ProperNounQuestion ask = [&](const Text& message) {
    QUORVEL_FUZZ_CHECK(!message.empty());
    return ((input.flags >> (5 + asked++ % 2)) & 1) != 0;
  };

  const Text text = DecodeUtf16Le(input.parts[4]);

  // The three buttons one after the other...
  const StepResult romaji = KanaToRomaji(text, files, ask);
  CheckStep(romaji);
  const StepResult phonetic = RomajiToPhonetic(romaji.text, files, opts);
  CheckStep(phonetic);
  QUORVEL_FUZZ_CHECK((phonetic.status == StepResult::Status::Skipped) == romeIpaMissing);
  CheckStep(PhoneticToThai(phonetic.text, files));

  // ...and each on a field the user typed into.
  CheckStep(RomajiToPhonetic(text, files, opts));
  CheckStep(PhoneticToThai(text, files));
  return 0;
}
