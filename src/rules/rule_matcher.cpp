// The matcher shared by every syllable rule group: walks a group's rows in order and builds the
// row of the first one whose spelling fits at p.
#include <array>
#include <vector>

#include "kernel/katakana.h"
#include "kernel/phonetic_code.h"
#include "kernel/r_final.h"
#include "kernel/thai_letters.h"
#include "kernel/tone.h"
#include "rules/rule_table.h"

namespace quorvel::rules {
namespace {

using notation::F;
using notation::MARK;
using notation::T;

constexpr char16_t kThanthakhat = 0x0E4C;  // ์

// Where a row's spelling matched: the tone mark and the final it found.
struct Found {
  char16_t mark = 0;   // the tone mark letter, 0 when the spelling has no T
  char16_t final = 0;  // the final letter, 0 when the spelling has no F
};

// Walks the spelling from pos; no allocation, so it is cheap for every row tried.
bool MatchSpelling(const ScanContext& ctx, const RulePair& row, long pos, Found& found) {
  for (const char16_t element : row.spelling) {
    if (element == 0) break;
    const char16_t letter = ctx.At(pos);
    if (element == T) {
      if (ToneMarkOf(letter) == ToneMark::None) return false;
      found.mark = letter;
    } else if (element == F) {
      if (!IsSyllableFinal(Substring(ctx.text, pos, 2))) return false;
      found.final = letter;
    } else if (letter != element) {
      return false;
    }
    ++pos;
  }
  return !(row.extra == Extra::kNotBeforeThanthakhat && ctx.At(pos) == kThanthakhat);
}

SyllableKind KindOf(KindRule kind, char16_t final) {
  switch (kind) {
    case KindRule::kLive:
      return SyllableKind::Live;
    case KindRule::kDeadShort:
      return SyllableKind::DeadShort;
    case KindRule::kDeadLong:
      return SyllableKind::DeadLong;
    case KindRule::kDeadShortIfStop:
    case KindRule::kDeadLongIfStop:
      break;
  }
  if (!IsStopFinal(TextView(&final, 1))) return SyllableKind::Live;
  return kind == KindRule::kDeadShortIfStop ? SyllableKind::DeadShort : SyllableKind::DeadLong;
}

// The pieces a recipe part can refer to, fixed once the row has matched.
struct Syllable {
  TextView initial;  // I
  ToneSign sign;     // D and A
  char16_t final;    // the letter F stood for
  const ThaiOptions& opts;
};

void AppendPart(Text& out, const Part& part, const Syllable& s) {
  switch (part.kind) {
    case Part::kNone:
      break;
    case Part::kInitial:
      out += s.initial;
      break;
    case Part::kDiacritic:
      out += s.sign.diacritic;
      break;
    case Part::kLetter:
      out += part.c;
      break;
    case Part::kCode:
      out += CodeToIpa(TextView(&part.c, 1), s.opts);
      break;
    case Part::kFinalOf: {
      const char16_t letter = part.c == F ? s.final : part.c;
      out += FinalPhonetic(TextView(&letter, 1), s.opts);
      break;
    }
  }
}

void EmitRow(ScanContext& ctx, const RulePair& row, int rule, long len, TextView initialLetters,
             TextView initial, const Found& found) {
  const ToneMark mark = row.tone.mark == MARK ? ToneMarkOf(found.mark) : ToneMark::None;
  const Tone tone =
      ComputeTone(initialLetters, mark, KindOf(row.tone.kind, found.final), ctx.carry);
  const Syllable s{initial, ToneSigns(tone, ctx.opts), found.final, ctx.opts};

  Text phonetic;
  for (const Part& part : row.phonetic) AppendPart(phonetic, part, s);

  Text nucleus(initial);
  for (const char c : row.katakana.vowel) nucleus += static_cast<char16_t>(c);
  Text finalCode;
  AppendPart(finalCode, row.katakana.final, s);
  Text katakana = KanaForSyllable(nucleus, finalCode, ctx.opts);
  katakana += s.sign.arrow;

  ctx.Emit(rule, len, phonetic, katakana);
}

// The rows of a group that can match, by the letter after the initial: a row
// whose spelling begins with another letter, with T before a letter that is
// no tone mark, or with F before a letter that is no consonant fails at its
// first letter, so only the others are tried, in their order.
class RowIndex {
 public:
  explicit RowIndex(const RuleGroup& group) : group_(&group) {
    for (size_t i = 0; i < group.pairs.size(); ++i)
      for (size_t k = 0; k < rows_.size(); ++k)
        if (k == kOther || MayStart(group.pairs[i].spelling[0], kFirstLetter + k))
          rows_[k].push_back(static_cast<uint16_t>(i));
  }
  const RuleGroup* Group() const { return group_; }
  const std::vector<uint16_t>& RowsBefore(char16_t letter) const {
    const bool inBlock = letter >= kFirstLetter && letter < kFirstLetter + kOther;
    return rows_[inBlock ? letter - kFirstLetter : kOther];
  }

 private:
  static bool MayStart(char16_t element, size_t letterCode) {
    const auto letter = static_cast<char16_t>(letterCode);
    if (element == 0) return true;  // nothing after the initial
    if (element == T) return ToneMarkOf(letter) != ToneMark::None;
    if (element == F) return IsSyllableFinal(TextView(&letter, 1));
    return element == letter;
  }

  static constexpr char16_t kFirstLetter = 0x0E00;
  static constexpr size_t kOther = 0x80;  // rows_[kOther]: every letter outside the Thai block
  const RuleGroup* group_;
  std::array<std::vector<uint16_t>, kOther + 1> rows_;
};

const std::vector<uint16_t>* IndexedRows(const RuleGroup& group, char16_t letter) {
  static const std::array<RowIndex, 5> indexes = {
      RowIndex(kSaraAiGroup), RowIndex(kSaraOGroup), RowIndex(kSaraAeGroup), RowIndex(kSaraEGroup),
      RowIndex(kConsonantInitialGroup)};
  for (const RowIndex& index : indexes)
    if (index.Group() == &group) return &index.RowsBefore(letter);
  return nullptr;
}

}  // namespace

bool MatchRuleGroup(ScanContext& ctx, const RuleGroup& group) {
  long initialPos = ctx.pos;
  if (!group.leads.empty()) {
    if (group.leads.find(ctx.At(ctx.pos)) == std::u16string_view::npos) return false;
    ++initialPos;
  }
  if (!IsThaiConsonant(ctx.At(initialPos))) return false;

  const bool cluster = ctx.clusterFlag;
  const TextView initialLetters = Substring(ctx.text, initialPos, cluster ? 2 : 1);
  const TextView initial =
      cluster ? ClusterPhonetic(initialLetters) : InitialPhonetic(initialLetters[0]);
  if (initial.empty()) return false;  // the flag is on, but the two letters are no cluster

  const long afterInitial = initialPos + static_cast<long>(initialLetters.size());
  const std::vector<uint16_t>* indexed = IndexedRows(group, ctx.At(afterInitial));
  const size_t candidates = indexed != nullptr ? indexed->size() : group.pairs.size();
  for (size_t c = 0; c < candidates; ++c) {
    const RulePair& row = group.pairs[indexed != nullptr ? (*indexed)[c] : c];
    const long len = cluster ? row.len.cluster : row.len.single;
    if (ctx.Remaining() < len) continue;
    Found found;
    if (!MatchSpelling(ctx, row, afterInitial, found)) continue;
    const int rule = cluster ? row.odd : row.odd + 1;
    if (row.extra == Extra::kRFinalReading && !cluster &&
        IsRFinalPair(initialLetters[0], found.final)) {
      ctx.Emit(rule, len, RFinalPhonetic(initialLetters[0]), RFinalKana(initialLetters[0]));
    } else {
      EmitRow(ctx, row, rule, len, initialLetters, initial, found);
    }
    return true;
  }
  return false;
}

}  // namespace quorvel::rules
