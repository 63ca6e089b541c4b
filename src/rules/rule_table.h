// The syllable rule tables and the one matcher that reads them.
//
// A table row describes a pair of rules with consecutive numbers. The odd rule is the cluster
// form: its initial is two letters CC (a true cluster or a ห-led pair), it is tried only while
// the scan's cluster flag is on, and it is one letter longer. The even rule is the single form:
// its initial is one consonant C, tried only while the flag is off. Otherwise the two are alike,
// so one row serves both, exactly as the rule tables write "35/36".
//
// A row is written in the notation of the rule tables:
//
//   // 35/36  เ CC ื T อ F / เ C ื T อ F
//   {35, {SaraUee, T, OAng, F}, {7, 6},
//    {I, V('U'), D, V(':'), "a", FP(F)}, {MARK, 0}, Kana("UUa", FP(F))},
//
// - spelling: the letters after the initial. A letter stands for itself; T is a tone mark
//   (่ ้ ๊ ๋), whose ToneMarkOf becomes MARK; F is a final consonant, a letter for which
//   IsSyllableFinal holds together with the letter after it (that letter is looked at, never
//   consumed).
// - Len: letters consumed, cluster form / single form; every rule needs Remaining() >= Len.
// - phonetic: the parts of the phonetic cell. I is the initial (ClusterPhonetic of CC or
//   InitialPhonetic of C), D the tone diacritic, "a" a letter appended as it stands, V(x) the IPA
//   of the phonetic code x (CodeToIpa), FP(F) the FinalPhonetic of the matched final and FP(ย),
//   FP(ว) that of a fixed letter.
// - tone: the mark and kind arguments of ComputeTone. MARK passes the matched tone mark, NoMark
//   none; the kind is Live, DeadShort, DeadLong, or DeadShortIfStop / DeadLongIfStop: dead
//   short or long when the final is a stop (IsStopFinal), live otherwise.
// - katakana: KanaForSyllable(I + vowel code, final) followed by the tone arrow; the final is
//   FP(F), a literal code ("y", "?", "u", "m") or "" for none.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "text/text.h"
#include "rules/scan_context.h"

namespace quorvel::rules {

// One part of a phonetic or katakana-final recipe.
struct Part {
  enum Kind : std::uint8_t {
    kNone,       // end of the recipe, or the empty final ""
    kInitial,    // I
    kDiacritic,  // D
    kLetter,     // "a": the letter itself
    kCode,       // V(x): CodeToIpa(x)
    kFinalOf,    // FP(x): FinalPhonetic of the matched final (x == F) or of the letter x
  };
  Kind kind = kNone;
  char16_t c = 0;

  constexpr Part() = default;
  constexpr Part(Kind k, char16_t letter) : kind(k), c(letter) {}
  // "" is no part; "a" the letter a. Lets a recipe be written as the tables write it.
  template <std::size_t N>
  constexpr Part(const char (&literal)[N])  // NOLINT(google-explicit-constructor)
      : kind(N == 1 ? kNone : kLetter), c(static_cast<char16_t>(literal[0])) {
    static_assert(N <= 2, "a literal part is one letter or empty");
  }
};

inline constexpr std::size_t kMaxSpelling = 4;  // ั T ว ะ, ื T อ ะ
inline constexpr std::size_t kMaxParts = 6;     // I + V(U) + D + V(:) + "a" + FP(F)

// What the row asks for beyond its spelling.
enum class Extra : std::uint8_t {
  kNone,
  kNotBeforeThanthakhat,  // the letter after the match is not ์ (U+0E4C)
  kRFinalReading,         // single form: C followed by ร has a fixed reading (IsRFinalPair)
};

// Where a row's tone mark comes from.
enum class MarkSource : std::uint8_t { kNone, kMatched };
// A row's syllable kind, fixed or decided by its final.
enum class KindRule : std::uint8_t { kLive, kDeadShort, kDeadLong, kDeadShortIfStop, kDeadLongIfStop };

struct ToneArgs {
  MarkSource mark;
  KindRule kind;
};

struct KanaRecipe {
  std::string_view vowel;  // vowel code of the nucleus key, appended to I
  Part final;              // final code
};

struct RulePair {
  int odd;                                      // the cluster form; odd + 1 is the single form
  std::array<char16_t, kMaxSpelling> spelling;  // letters after the initial, 0 after the last
  struct {
    int cluster, single;
  } len;
  std::array<Part, kMaxParts> phonetic;
  ToneArgs tone;
  KanaRecipe katakana;
  Extra extra = Extra::kNone;
};

// One rule group: the rows in the order tried. leads holds the letters that may stand at pos
// before the initial (ไ ใ, โ, แ or เ); it is empty for the consonant-initial group, whose
// initial stands at pos itself.
struct RuleGroup {
  std::u16string_view leads;
  std::span<const RulePair> pairs;
};

// Tries the rows of group in order at ctx.pos, only the form that fits ctx.clusterFlag, and emits
// the row of the first one that matches. True when a row was added (pos advanced).
bool MatchRuleGroup(ScanContext& ctx, const RuleGroup& group);

// The five tables (leading_vowel/ and consonant_initial/).
extern const RuleGroup kSaraAiGroup;            // ไ ใ: rules 1..4
extern const RuleGroup kSaraOGroup;             // โ: rules 5..16
extern const RuleGroup kSaraAeGroup;            // แ: rules 17..32
extern const RuleGroup kSaraEGroup;             // เ: rules 33..96
extern const RuleGroup kConsonantInitialGroup;  // rules 97..196

// The notation the tables are written in.
namespace notation {

// Pattern elements that stand for a class of letters (ASCII, so never a Thai letter).
inline constexpr char16_t T = u'T';  // a tone mark
inline constexpr char16_t F = u'F';  // a final consonant

// Letters the spellings name.
inline constexpr char16_t SaraA = 0x0E30;       // ะ
inline constexpr char16_t MaiHanAkat = 0x0E31;  // ั
inline constexpr char16_t SaraAa = 0x0E32;      // า
inline constexpr char16_t SaraAm = 0x0E33;      // ำ
inline constexpr char16_t SaraI = 0x0E34;       // ิ
inline constexpr char16_t SaraIi = 0x0E35;      // ี
inline constexpr char16_t SaraUe = 0x0E36;      // ึ
inline constexpr char16_t SaraUee = 0x0E37;     // ื
inline constexpr char16_t SaraU = 0x0E38;       // ุ
inline constexpr char16_t SaraUu = 0x0E39;      // ู
inline constexpr char16_t MaiTaikhu = 0x0E47;   // ็
inline constexpr char16_t OAng = 0x0E2D;        // อ
inline constexpr char16_t YoYak = 0x0E22;       // ย
inline constexpr char16_t WoWaen = 0x0E27;      // ว

inline constexpr Part I{Part::kInitial, 0};
inline constexpr Part D{Part::kDiacritic, 0};
constexpr Part V(char code) { return {Part::kCode, static_cast<char16_t>(code)}; }
constexpr Part FP(char16_t letter) { return {Part::kFinalOf, letter}; }
constexpr KanaRecipe Kana(std::string_view vowel, Part final) { return {vowel, final}; }

inline constexpr MarkSource MARK = MarkSource::kMatched;
inline constexpr MarkSource NoMark = MarkSource::kNone;
inline constexpr KindRule Live = KindRule::kLive;
inline constexpr KindRule DeadShort = KindRule::kDeadShort;
inline constexpr KindRule DeadLong = KindRule::kDeadLong;
inline constexpr KindRule DeadShortIfStop = KindRule::kDeadShortIfStop;
inline constexpr KindRule DeadLongIfStop = KindRule::kDeadLongIfStop;

inline constexpr Extra NotBeforeThanthakhat = Extra::kNotBeforeThanthakhat;
inline constexpr Extra RFinalReading = Extra::kRFinalReading;

}  // namespace notation
}  // namespace quorvel::rules
