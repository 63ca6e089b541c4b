// The kanji path with any name lists, any analysis and any text: the parsers
// of kanji_readings.txt and thai_spellings.txt, the reader's cutting of the
// text between the list and the analyser, and the Thai spellings joined to the
// proper-noun questions.
//
// Input: a flags byte, then four parts cut at the part marker:
//   kanji_readings.txt and thai_spellings.txt (UTF-16LE text), a script for
//   the analyser, and the text to read (UTF-16LE, any code unit).
// Flag bit 0 gives the reader an analyser; bit 1 lets the analyser's surfaces
// disagree with the text, as a faulty analyser might.
// The analyser cuts the text after the number of code units each script byte
// gives (its low 3 bits, plus 1) and takes the byte's high bits as the kind of
// the word; bit 3 of the byte leaves the word without a reading.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz_support.h"
#include "japanese/kanji_step.h"
#include "text/text_file.h"

namespace quorvel::fuzz {
namespace {

class ScriptedAnalyzer : public MorphAnalyzer {
 public:
  ScriptedAnalyzer(std::string_view script, bool lies) : script_(script), lies_(lies) {}

  std::vector<Morpheme> Analyze(TextView text) const override {
    std::vector<Morpheme> morphemes;
    size_t at = 0, step = 0;
    while (at < text.size()) {
      const uint8_t b =
          script_.empty() ? 0 : static_cast<uint8_t>(script_[step++ % script_.size()]);
      const size_t length = std::min<size_t>(text.size() - at, (b & 7) + 1);
      Morpheme m;
      m.surface = Text(text.substr(at, length));
      if (lies_ && (b & 0x80)) m.surface += u'x';
      if ((b & 8) == 0) m.reading = u"かな";
      m.kind = static_cast<MorphemeKind>((b >> 4) % 9);
      m.properNoun = (b & 0x40) != 0;
      morphemes.push_back(std::move(m));
      at += length;
    }
    return morphemes;
  }

 private:
  std::string_view script_;
  bool lies_;
};

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const Input input = CutInput(data, size, 4);

  auto readings = ParseReadingList(DecodeUtf16Le(input.parts[0]), "kanji_readings.txt");
  auto spellings = ParseThaiSpellings(DecodeUtf16Le(input.parts[1]), "thai_spellings.txt");
  for (const ReadingEntry& e : readings.rows.entries()) QUORVEL_FUZZ_CHECK(!e.written.empty());
  std::shared_ptr<const MorphAnalyzer> analyzer;
  if (input.flags & 1)
    analyzer = std::make_shared<ScriptedAnalyzer>(input.parts[2], (input.flags & 2) != 0);
  const KanjiReader reader(std::move(readings.rows), analyzer);

  const Text text = DecodeUtf16Le(input.parts[3]);
  const KanjiReading r = reader.Read(text);
  if (!HoldsKanji(text)) {
    QUORVEL_FUZZ_CHECK(r.kana == text && r.unread.empty());
  }
  // Each piece nothing read is the input's own text at its place, in order,
  // and is still in the reading.
  size_t end = 0;
  for (const UnreadPiece& piece : r.unread) {
    QUORVEL_FUZZ_CHECK(!piece.text.empty() && piece.position >= end);
    QUORVEL_FUZZ_CHECK(piece.position + piece.text.size() <= text.size());
    QUORVEL_FUZZ_CHECK(text.compare(piece.position, piece.text.size(), piece.text) == 0);
    QUORVEL_FUZZ_CHECK(r.kana.find(piece.text) != Text::npos);
    end = piece.position + piece.text.size();
    DescribeUnread(piece);
  }
  TextToUtf8(r.kana);

  ProperNounTable nouns;
  AddThaiSpellings(nouns, spellings.rows, reader);
  for (const ProperNoun& noun : nouns) {
    QUORVEL_FUZZ_CHECK(!noun.kana.empty());
    QUORVEL_FUZZ_CHECK(noun.token.size() > 2 && noun.token.front() == u'$' &&
                       noun.token.back() == u'$');
  }
  return 0;
}
