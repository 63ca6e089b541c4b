#include "scanner/scanner.h"

#include "kernel/numerals.h"
#include "kernel/thai_letters.h"
#include "rules/rule_groups.h"
#include "rules/rule_numbers.h"
#include "rules/scan_context.h"
#include "rules/special_words.h"

namespace quorvel {

namespace {

constexpr char16_t kRepetitionMark = u'\u0E46';     // ๆ
constexpr char16_t kAbbreviationMark = u'\u0E2F';   // ฯ
constexpr char16_t kFirstLeadingVowel = u'\u0E40';  // เ; then แ โ ใ
constexpr char16_t kLastLeadingVowel = u'\u0E44';   // ไ

bool IsLeadingVowel(char16_t c) { return c >= kFirstLeadingVowel && c <= kLastLeadingVowel; }
bool IsThaiBlockLetter(char16_t c) { return c >= u'\u0E01' && c <= u'\u0E4F'; }

// One pass at ctx.pos: the readings tried in order (a number, ๆ, ฯ, a silent
// consonant, a listed word, then the rule groups). True when one consumed
// letters.
// exceptionsTried: the first pass at this position found no exception word,
// and the second would find none either (the match does not depend on the
// cluster flag), so it is not looked up again.
bool TryRules(ScanContext& ctx, const ExceptionList& exceptions, bool exceptionsTried) {
  const long p = ctx.pos;
  const char16_t cur = ctx.At(p);

  if (IsThaiDigit(cur)) {
    const NumberReading number = ReadThaiNumber(ctx.text, p, ctx.opts);
    if (number.hasRow)
      ctx.table.AddSyllable(rule_number::kNumber, number.cells.thai, number.cells.phonetic, number.cells.katakana);
    ctx.pos += number.length > 0 ? number.length : 1;
    return true;
  }
  if (cur == kRepetitionMark) {
    ctx.table.RepeatLastSyllable(rule_number::kRepetition);
    ctx.pos += 1;
    return true;
  }
  if (cur == kAbbreviationMark) {  // dropped from every line (rule_number::kAbbreviation)
    ctx.pos += 1;
    return true;
  }
  // A consonant silenced by ์ joins the previous Thai cell (rule_number::kSilentConsonant). Only
  // the pair at p itself is taken: reading it at the next consonant further
  // on would skip the letters in between (a digit, a vowel sign).
  if (IsThaiConsonant(cur) && IsKaranConsonant(Substring(ctx.text, p, 2))) {
    ctx.table.AppendToLastThai(Substring(ctx.text, p, 2));
    ctx.pos += 2;
    return true;
  }

  if (!exceptionsTried) {
    const ExceptionHit hit = ExceptionMatch(exceptions, ctx.text, p, ctx.opts);
    if (hit.length > 0) {
      ctx.table.AddSyllable(rule_number::kListedWord, hit.thai, hit.phonetic, hit.Katakana());
      ctx.pos += hit.length;
      return true;
    }
  }

  if (IsLeadingVowel(cur)) return MatchLeadingVowel(ctx);  // rules 1..96
  if (IsThaiConsonant(cur)) {
    if (MatchConsonantInitial(ctx)) {  // rules 97..196
      ctx.carry.Clear();
      return true;
    }
    if (!ctx.clusterFlag && ctx.Remaining() >= 2) return MatchSpecialWord(ctx);  // 197..199
  }
  return false;
}

}  // namespace

void ScanSyllables(TextView line, const ExceptionList& exceptions, const ThaiOptions& opts,
                   SyllableTable& table) {
  Text padded;
  padded.reserve(line.size() + 3);
  padded.append(u" ").append(line).append(u"  ");
  const TextView text = padded;
  const long length = static_cast<long>(text.size());

  ClassCarry carry;
  // Most syllables take two letters or more; the table grows if they do not.
  table.Reserve(table.Rows().size() + text.size() / 2);
  ScanContext ctx{text, length, 1, false, opts, carry, table};
  bool secondPass = false;
  // The next consonant at or after p. p never moves back, so a consonant
  // found for an earlier position stands until p passes it; this keeps a
  // long stretch without consonants from being searched again at each letter.
  // The window around it, and so IsTrueCluster, change only with it.
  long next = NextConsonantPos(text, 1);
  long clusterAt = next;
  bool clusterHere = IsTrueCluster(Substring(text, next - 1, 4));

  while (ctx.pos <= length) {
    const long p = ctx.pos;
    if (next != -1 && next < p) next = NextConsonantPos(text, p);
    if (next != clusterAt) {
      clusterAt = next;
      clusterHere = IsTrueCluster(Substring(text, next - 1, 4));
    }
    ctx.clusterFlag = !secondPass && clusterHere;
    const char16_t cur = text[static_cast<size_t>(p - 1)];

    if (TryRules(ctx, exceptions, secondPass)) {
      secondPass = false;
      // A rule group that reports a match always advances; should one not,
      // the scan still moves on rather than loop.
      if (ctx.pos <= p) ctx.pos = p + 1;
      continue;
    }
    if (IsThaiBlockLetter(cur)) {
      if (!secondPass) {
        secondPass = true;  // the same position again, cluster flag off
        continue;
      }
      if (!MatchLoneConsonant(ctx)) {  // rules 200..242
        const TextView letter = Substring(text, p, 1);
        table.AddSyllable(rule_number::kUnread, letter, letter, letter);
      }
      secondPass = false;
      ctx.pos = p + 1;
    } else if (cur == u' ') {
      ctx.pos = p + 1;
    } else {  // passed through
      const TextView letter = Substring(text, p, 1);
      table.AddSyllable(rule_number::kPassedThrough, letter, letter, cur == u'~' ? TextView(u"～") : letter);
      ctx.pos = p + 1;
    }
  }
}

}  // namespace quorvel
