// The matcher shared by every syllable rule group: walks a group's rows in order and builds the
// row of the first one whose spelling fits at p.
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
using notation::StopTo1;
using notation::StopTo2;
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
      if (ToneMarkIndex(letter) == 0) return false;
      found.mark = letter;
    } else if (element == F) {
      if (!IsSyllableFinal(Substring(ctx.T, pos, 2))) return false;
      found.final = letter;
    } else if (letter != element) {
      return false;
    }
    ++pos;
  }
  return !(row.extra == Extra::kNotBeforeThanthakhat && ctx.At(pos) == kThanthakhat);
}

int ToneKind(int kind, char16_t final) {
  if (kind != StopTo1 && kind != StopTo2) return kind;
  if (!IsStopFinal(TextView(&final, 1))) return 0;
  return kind == StopTo1 ? 1 : 2;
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
  const int mark = row.tone.mark == MARK ? ToneMarkIndex(found.mark) : 0;
  const int tone =
      ComputeTone(initialLetters, mark, ToneKind(row.tone.kind, found.final), ctx.carry);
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

}  // namespace

bool MatchRuleGroup(ScanContext& ctx, const RuleGroup& group) {
  long initialPos = ctx.p;
  if (!group.leads.empty()) {
    if (group.leads.find(ctx.At(ctx.p)) == std::u16string_view::npos) return false;
    ++initialPos;
  }
  if (!IsThaiConsonant(ctx.At(initialPos))) return false;

  const bool cluster = ctx.clusterFlag;
  const TextView initialLetters = Substring(ctx.T, initialPos, cluster ? 2 : 1);
  const TextView initial =
      cluster ? ClusterPhonetic(initialLetters) : InitialPhonetic(initialLetters[0]);
  if (initial.empty()) return false;  // the flag is on, but the two letters are no cluster

  const long afterInitial = initialPos + static_cast<long>(initialLetters.size());
  for (const RulePair& row : group.pairs) {
    const long len = cluster ? row.len.cluster : row.len.single;
    if (ctx.Rem() < len) continue;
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
