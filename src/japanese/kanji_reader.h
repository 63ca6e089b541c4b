// Kanji and mixed Japanese text read into kana, before the three table steps.
//
// The reading list (kanji_readings.txt) is consulted first, longest written
// form first, left to right; what it does not cover goes to a morphological
// analyser (MeCab, when the program was built with it). A surname and a given
// name written without a space become two words; so do the words of a
// sentence, the particles included:
//   安倍晋三 -> あべ　しんぞう      東京に行きます -> とうきょう　に　いきます
// Words are separated by the ideographic space U+3000, the word break the
// kana step knows (after the particles は and へ it also reads them wa and e).
// Kana in the input stay as they were typed, katakana included.
//
// Anything neither can read (a kanji neither knows, a Latin letter, a symbol)
// is kept where it stands and reported with its 0-based position.
// Text without kanji is returned as it is, with nothing to report: kana input
// goes to the kana step unchanged.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "japanese/name_lists.h"
#include "text/text.h"

namespace quorvel {

// What a morpheme is, as far as the spacing of the reading needs to know.
enum class MorphemeKind : uint8_t {
  Noun,       // nouns, pronouns, numbers: nouns written together make one word
  Surname,    // a family name
  GivenName,  // a given name
  Particle,   // a case or topic particle: a word of its own
  Attached,   // suffixes, verb endings, conjunctive particles: joined to what precedes
  Auxiliary,  // auxiliary verbs: joined to a verb (いきます), a word after a noun (がくせい　です)
  Prefix,  // joined to what follows
  Other,   // verbs, adjectives, adverbs ...
  Symbol,  // punctuation and signs: kept, no space added around them
};

struct Morpheme {
  Text surface;
  Text reading;  // kana; empty when the analyser does not know the word
  MorphemeKind kind = MorphemeKind::Other;
  bool properNoun = false;  // a name of a person, place or thing
};

// Cuts text into morphemes whose surfaces, joined, give the text back.
class MorphAnalyzer {
 public:
  virtual ~MorphAnalyzer() = default;
  virtual std::vector<Morpheme> Analyze(TextView text) const = 0;
  // The same for a stretch of kanji that stands alone, which in this program
  // is most often a name: an analyser that can weigh several analyses prefers
  // one made of proper nouns (高山 たかやま before こうざん, 樹 いつき before き),
  // and after a surname one made of given names (花子 はなこ before はなご).
  virtual std::vector<Morpheme> AnalyzeName(TextView text, bool afterSurname) const {
    (void)afterSurname;
    return Analyze(text);
  }
};

// A stretch of the input left as it was because nothing could read it.
struct UnreadPiece {
  size_t position = 0;  // 0-based, in UTF-16 code units of the input
  Text text;
};

struct KanjiReading {
  Text kana;  // the reading; equal to the input when it held no kanji
  std::vector<UnreadPiece> unread;
};

// True when the text holds a kanji (Han script, 々 and 〆 included).
bool HoldsKanji(TextView text);

class KanjiReader {
 public:
  // analyzer may be null: then only the list reads kanji.
  KanjiReader(ReadingList list, std::shared_ptr<const MorphAnalyzer> analyzer)
      : list_(std::move(list)), analyzer_(std::move(analyzer)) {}

  KanjiReading Read(TextView text) const;
  bool HasAnalyzer() const { return analyzer_ != nullptr; }
  const ReadingList& List() const { return list_; }

 private:
  ReadingList list_;
  std::shared_ptr<const MorphAnalyzer> analyzer_;
};

// One line naming an unread piece for a message, with the code points and
// their Unicode names:  「★」 at 3 (U+2605 BLACK STAR)
std::string DescribeUnread(const UnreadPiece& piece);

}  // namespace quorvel
