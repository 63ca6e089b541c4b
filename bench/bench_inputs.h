// Inputs of the benchmarks, made from the shipped data with a fixed seed, so
// that every run on every machine converts the same texts with the same lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "text/text.h"
#include "pipeline/word_lists.h"

namespace quorvel::bench {

// mt19937's sequence is fixed by the standard; the distributions of <random>
// are not, so picks are taken by remainder to stay the same everywhere.
class Rng {
 public:
  explicit Rng(uint32_t seed) : engine_(seed) {}
  size_t Pick(size_t n) { return engine_() % n; }
  bool Chance(uint32_t percent) { return engine_() % 100 < percent; }

 private:
  std::mt19937 engine_;
};

// Vocabulary and lists built from data/tdata.
struct ThaiCorpus {
  std::vector<Text> listedWords;  // the words of the shipped exception and cut-out lists
  std::vector<Text> syllables;    // syllables the spelling rules read (consonant, vowel, final)
  // 10,000 exception lines: the shipped rows, then words of two or three units
  // (syllables and listed words), about 2% of them flagged for cutting out.
  std::vector<Text> exceptionLines;
  size_t shippedExceptionRows = 0;
  // 1,000 cut-out words: the shipped ones, then two-unit words.
  std::vector<Text> cutOutWords;
};

ThaiCorpus MakeThaiCorpus(const std::filesystem::path& tdataFolder);

// Running text of at least utf8Bytes bytes of UTF-8: syllables, listed words
// and words of the generated lists, a blank after about one word in ten, now
// and then ๆ, Thai digits or a Latin number.
Text MakeThaiText(const ThaiCorpus& corpus, size_t utf8Bytes, uint32_t seed);

// The first exceptionRows lines and cutOutRows cut-out words, as
// LoadThaiWordLists would make them; the exception file is present even when
// it lists nothing.
ThaiWordLists MakeThaiLists(const ThaiCorpus& corpus, size_t exceptionRows, size_t cutOutRows);

// Writes tdata/special1A.txt, special1B.txt and special2.txt under folder
// (UTF-16LE with its mark, CR LF), for the programs that read them.
void WriteThaiLists(const std::filesystem::path& folder, const ThaiCorpus& corpus,
                    size_t exceptionRows, size_t cutOutRows);

// Hiragana of at least utf8Bytes bytes, from the keys of jdata/kana_rome.txt,
// words of one to five keys separated by the ideographic space, now and then a
// proper noun of n_special.txt.
Text MakeKanaText(const std::filesystem::path& jdataFolder, size_t utf8Bytes, uint32_t seed);

size_t Utf8Size(TextView text);

// Peak resident memory of this process so far (getrusage ru_maxrss), in bytes.
size_t PeakRss();
// Resident memory now (/proc/self/statm), in bytes.
size_t CurrentRss();

}  // namespace quorvel::bench
