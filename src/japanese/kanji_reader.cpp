#include "japanese/kanji_reader.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cstdio>

#include "text/text_file.h"

namespace quorvel {

namespace {

// The code point at i and how many code units it takes.
UChar32 CodePointAt(TextView text, size_t i, size_t& units) {
  UChar32 c = text[i];
  units = 1;
  if (U16_IS_LEAD(text[i]) && i + 1 < text.size() && U16_IS_TRAIL(text[i + 1])) {
    c = U16_GET_SUPPLEMENTARY(text[i], text[i + 1]);
    units = 2;
  }
  return c;
}

bool IsKanjiCodePoint(UChar32 c) {
  if (c == U'々' || c == U'〆') return true;
  UErrorCode status = U_ZERO_ERROR;
  return uscript_getScript(c, &status) == USCRIPT_HAN && U_SUCCESS(status) && u_isalpha(c);
}

template <typename Test>
bool AnyCodePoint(TextView text, Test test) {
  size_t units = 1;
  for (size_t i = 0; i < text.size(); i += units)
    if (test(CodePointAt(text, i, units))) return true;
  return false;
}

bool HoldsDigit(TextView text) {
  return AnyCodePoint(text, [](UChar32 c) { return u_isdigit(c) != 0; });
}

bool IsSpace(char16_t c) { return c == u' ' || c == u'\u3000' || c == u'\t'; }

// The characters the kana step turns into tokens of the Thai text: kana, the
// word breaks and the punctuation that reads as one.
bool KanaStepReads(char16_t c) {
  return IsKana(c) || IsSpace(c) || c == u'、' || c == u'。' || c == u'・';
}

// A piece of the reading: a stretch of the input and what it becomes.
struct Piece {
  size_t position = 0;
  Text surface;
  Text out;
  MorphemeKind kind = MorphemeKind::Other;
  bool fromList = false;
  bool unread = false;  // out is the surface, which nothing could read
};

bool NounLike(MorphemeKind k) {
  return k == MorphemeKind::Noun || k == MorphemeKind::Surname || k == MorphemeKind::GivenName;
}

// Whether the reading puts a word break between two pieces that stand next to
// each other in the input.
bool WordBreakBetween(const Piece& a, const Piece& b) {
  using K = MorphemeKind;
  if (IsSpace(a.surface.front()) || IsSpace(b.surface.front())) return false;
  // A sign or letter nothing reads stands apart, so that the word before it
  // still ends there (くまもと　★: the Thai keeps its word-final โตะ).
  // Unread pieces that touch are reported as one, and so stay together.
  if (a.unread && b.unread) return false;
  auto unreadSign = [](const Piece& p) { return p.unread && !HoldsKanji(p.surface); };
  if (unreadSign(a) || unreadSign(b)) return true;
  if (a.kind == K::Symbol || b.kind == K::Symbol) return false;
  if (b.kind == K::Attached || a.kind == K::Prefix) return false;
  if (b.kind == K::Auxiliary) return NounLike(a.kind);
  if (a.kind == K::Surname && b.kind == K::GivenName) return true;
  if (a.kind == K::Particle || b.kind == K::Particle) return true;
  // Nouns written together are one word: 刺身定食, 渋谷区, 明治天皇.
  if (NounLike(a.kind) && NounLike(b.kind)) return false;
  return true;
}

class ReadingBuilder {
 public:
  ReadingBuilder(TextView text, const ReadingList& list, const MorphAnalyzer* analyzer)
      : text_(text), list_(list), analyzer_(analyzer) {}

  KanjiReading Build() {
    size_t gapStart = 0;
    size_t p = 0;
    while (p < text_.size()) {
      if (IsSpace(text_[p])) {
        FlushGap(gapStart, p);
        pieces_.push_back({p, Text(1, text_[p]), Text(1, text_[p]), MorphemeKind::Symbol});
        gapStart = ++p;
        continue;
      }
      const ReadingEntry* entry = ListEntryAt(p, gapStart);
      if (!entry) {
        ++p;
        continue;
      }
      FlushGap(gapStart, p);
      MorphemeKind kind = MorphemeKind::Noun;
      if (entry->part == NamePart::Surname) kind = MorphemeKind::Surname;
      if (entry->part == NamePart::GivenName) kind = MorphemeKind::GivenName;
      pieces_.push_back({p, entry->written, ToHiragana(entry->reading), kind, true});
      p += entry->written.size();
      gapStart = p;
    }
    FlushGap(gapStart, text_.size());
    return Join();
  }

 private:
  // The list's longest row at p. A name part of one character (健, 蓮) is
  // taken only right after a surname of the list, where it completes a full
  // name; elsewhere it is too often part of another word.
  const ReadingEntry* ListEntryAt(size_t p, size_t gapStart) const {
    const ReadingEntry* entry = list_.LongestAt(text_, p);
    if (!entry || entry->part == NamePart::Any || entry->written.size() > 1) return entry;
    const bool afterListSurname = gapStart == p && !pieces_.empty() && pieces_.back().fromList &&
                                  pieces_.back().kind == MorphemeKind::Surname;
    return afterListSurname ? entry : nullptr;
  }

  void FlushGap(size_t begin, size_t end) {
    if (begin >= end) return;
    const TextView gap = text_.substr(begin, end - begin);
    const bool afterSurname = !pieces_.empty() && pieces_.back().kind == MorphemeKind::Surname;
    const size_t first = pieces_.size();
    for (size_t at = 0; at < gap.size();) {
      const TextView part = gap.substr(at, AnalysedLength(gap.substr(at)));
      if (!analyzer_ || !AddMorphemes(begin + at, part)) AddUnanalysed(begin + at, part);
      at += part.size();
    }
    // What follows a surname, when it is all kanji, is the given name: the
    // analyser often takes a rare given name for a common noun (佐藤健).
    if (afterSurname && first < pieces_.size() &&
        !AnyCodePoint(gap, [](UChar32 c) { return !IsKanjiCodePoint(c); }))
      pieces_[first].kind = MorphemeKind::GivenName;
  }

  // How much of the stretch goes to the analyser at once: all of it when it is
  // short, else up to the last sentence mark or blank within kMaxAnalysed code
  // units (else that many, a surrogate pair kept whole), so that a line of
  // junk costs the analyser bounded memory.
  static size_t AnalysedLength(TextView rest) {
    constexpr size_t kMaxAnalysed = 2048;
    if (rest.size() <= kMaxAnalysed) return rest.size();
    for (size_t i = kMaxAnalysed; i > kMaxAnalysed / 2; --i)
      if (rest[i - 1] == u'。' || rest[i - 1] == u'、' || rest[i - 1] == u'！' ||
          rest[i - 1] == u'？')
        return i;
    return U16_IS_LEAD(rest[kMaxAnalysed - 1]) ? kMaxAnalysed - 1 : kMaxAnalysed;
  }

  // The analyser's morphemes; false when their surfaces do not give the text
  // back (then the stretch is taken as if there were no analyser).
  bool AddMorphemes(size_t begin, TextView gap) {
    // A name is short; a long run of kanji is read as any text (weighing
    // several analyses of it would cost time and memory for nothing).
    constexpr size_t kLongestName = 16;
    const bool allKanji = gap.size() <= kLongestName &&
                          !AnyCodePoint(gap, [](UChar32 c) { return !IsKanjiCodePoint(c); });
    const bool afterSurname = !pieces_.empty() && pieces_.back().kind == MorphemeKind::Surname;
    const std::vector<Morpheme> morphemes =
        allKanji ? analyzer_->AnalyzeName(gap, afterSurname) : analyzer_->Analyze(gap);
    size_t length = 0;
    for (const Morpheme& m : morphemes) {
      if (m.surface.empty() || gap.substr(length, m.surface.size()) != m.surface) return false;
      length += m.surface.size();
    }
    if (length != gap.size()) return false;
    size_t pos = begin;
    for (const Morpheme& m : morphemes) {
      Piece piece{pos, m.surface, m.surface, m.kind};
      if (!std::all_of(m.surface.begin(), m.surface.end(), KanaStepReads)) piece.unread = true;
      if (HoldsKanji(m.surface) || HoldsDigit(m.surface)) {
        piece.unread = false;
        if (m.reading.empty() || !std::all_of(m.reading.begin(), m.reading.end(), IsKana))
          piece.unread = true;
        else
          piece.out = ToHiragana(m.reading);
      }
      pieces_.push_back(std::move(piece));
      pos += m.surface.size();
    }
    return true;
  }

  // Without an analyser: each run of kanji is a piece nothing reads, each run
  // of anything else a piece kept as it is.
  void AddUnanalysed(size_t begin, TextView gap) {
    size_t i = 0;
    while (i < gap.size()) {
      size_t units = 1;
      const bool kanji = IsKanjiCodePoint(CodePointAt(gap, i, units));
      size_t j = i + units;
      while (j < gap.size() && IsKanjiCodePoint(CodePointAt(gap, j, units)) == kanji) j += units;
      const Text surface(gap.substr(i, j - i));
      // Without an analyser nothing tells where words end: no word break is added.
      pieces_.push_back({begin + i, surface, surface, MorphemeKind::Symbol, false, kanji});
      i = j;
    }
  }

  KanjiReading Join() const {
    KanjiReading reading;
    for (size_t i = 0; i < pieces_.size(); ++i) {
      const Piece& piece = pieces_[i];
      if (i > 0 && WordBreakBetween(pieces_[i - 1], piece)) reading.kana += u'\u3000';
      reading.kana += piece.out;
      if (piece.unread) {
        AddUnread(reading.unread, piece.position, piece.surface);
        continue;
      }
      // In what is kept as written, whatever the kana step cannot read.
      if (piece.out != piece.surface) continue;
      for (size_t k = 0; k < piece.surface.size(); ++k)
        if (!KanaStepReads(piece.surface[k]))
          AddUnread(reading.unread, piece.position + k, Text(1, piece.surface[k]));
    }
    return reading;
  }

  // Pieces that touch in the input are reported as one.
  static void AddUnread(std::vector<UnreadPiece>& unread, size_t position, const Text& text) {
    if (!unread.empty() && unread.back().position + unread.back().text.size() == position)
      unread.back().text += text;
    else
      unread.push_back({position, text});
  }

  TextView text_;
  const ReadingList& list_;
  const MorphAnalyzer* analyzer_;
  std::vector<Piece> pieces_;
};

}  // namespace

bool HoldsKanji(TextView text) { return AnyCodePoint(text, IsKanjiCodePoint); }

KanjiReading KanjiReader::Read(TextView text) const {
  if (!HoldsKanji(text)) return {Text(text), {}};
  return ReadingBuilder(text, list_, analyzer_.get()).Build();
}

std::string DescribeUnread(const UnreadPiece& piece) {
  // A long piece is shown cut, with the names of its first characters only,
  // so that a line of junk does not bury the message.
  constexpr size_t kShownUnits = 40;
  constexpr size_t kNamed = 8;
  TextView shown(piece.text);
  if (shown.size() > kShownUnits)
    shown = shown.substr(0, U16_IS_LEAD(shown[kShownUnits - 1]) ? kShownUnits - 1 : kShownUnits);
  std::string line = "「" + TextToUtf8(shown) + (shown.size() < piece.text.size() ? "…" : "") +
                     "」 at " + std::to_string(piece.position) + " (";
  size_t units = 1;
  size_t named = 0;
  for (size_t i = 0; i < piece.text.size(); i += units, ++named) {
    if (named == kNamed) {
      line += ", … " + std::to_string(piece.text.size()) + " code units in all";
      break;
    }
    const UChar32 c = CodePointAt(piece.text, i, units);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    char name[128] = {};
    UErrorCode status = U_ZERO_ERROR;
    u_charName(c, U_UNICODE_CHAR_NAME, name, sizeof name, &status);
    if (i > 0) line += ", ";
    line += code;
    if (U_SUCCESS(status) && name[0]) line += std::string(" ") + name;
  }
  return line + ")";
}

}  // namespace quorvel
