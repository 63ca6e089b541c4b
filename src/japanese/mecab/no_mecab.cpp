// A build without libmecab: no analyser, the kanji reader uses its list alone.
#include "japanese/mecab/mecab_analyzer.h"

namespace quorvel {

bool MecabBuiltIn() { return false; }

std::filesystem::path DefaultMecabDictionary() { return {}; }

std::shared_ptr<const MorphAnalyzer> OpenMecab(const std::filesystem::path&, std::string& error) {
  error = "this program was built without MeCab: kanji are read from kanji_readings.txt only";
  return nullptr;
}

}  // namespace quorvel
