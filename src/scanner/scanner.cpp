#include "scanner/scanner.h"

#include "kernel/numerals.h"
#include "kernel/thai_letters.h"
#include "rules/rule_groups.h"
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

// One pass at ctx.p, steps 3 to 12: true when a rule consumed letters.
// exceptionsTried: the first pass at this position found no exception word,
// and the second would find none either (the match does not depend on the
// cluster flag), so it is not looked up again.
bool TryRules(ScanContext& ctx, const ExceptionList& exceptions, bool exceptionsTried) {
  const long p = ctx.p;
  const char16_t cur = ctx.At(p);

  if (IsThaiDigit(cur)) {  // rule 800
    const NumberReading number = ReadThaiNumber(ctx.T, p, ctx.opts);
    if (number.hasRow)
      ctx.table.AddSyllable(800, number.cells.thai, number.cells.phonetic, number.cells.katakana);
    ctx.p += number.length > 0 ? number.length : 1;
    return true;
  }
  if (cur == kRepetitionMark) {  // rule 400
    ctx.table.RepeatLastSyllable(400);
    ctx.p += 1;
    return true;
  }
  if (cur == kAbbreviationMark) {  // rule 450: dropped from every output
    ctx.p += 1;
    return true;
  }
  // Rule 300: a consonant silenced by ์ joins the previous Thai cell. Only
  // the pair at p itself is taken: reading it at the next consonant further
  // on would skip the letters in between (a digit, a vowel sign).
  if (IsThaiConsonant(cur) && IsKaranConsonant(Substring(ctx.T, p, 2))) {
    ctx.table.AppendToLastThai(Substring(ctx.T, p, 2));
    ctx.p += 2;
    return true;
  }

  if (!exceptionsTried) {
    const ExceptionHit hit = ExceptionMatch(exceptions, ctx.T, p, ctx.opts);  // rule 500
    if (hit.length > 0) {
      ctx.table.AddSyllable(500, hit.thai, hit.phonetic, hit.katakana);
      ctx.p += hit.length;
      return true;
    }
  }

  if (IsLeadingVowel(cur)) return MatchLeadingVowel(ctx);  // rules 1..96
  if (IsThaiConsonant(cur)) {
    if (MatchConsonantInitial(ctx)) {  // rules 97..196
      ctx.carry.Clear();
      return true;
    }
    if (!ctx.clusterFlag && ctx.Rem() >= 2) return MatchSpecialWord(ctx);  // 197..199
  }
  return false;
}

}  // namespace

void ScanSyllables(TextView text, const ExceptionList& exceptions, const ThaiOptions& opts,
                   SyllableTable& table) {
  Text padded;
  padded.reserve(text.size() + 3);
  padded.append(u" ").append(text).append(u"  ");
  const TextView T = padded;
  const long L = static_cast<long>(T.size());

  ClassCarry carry;
  // Most syllables take two letters or more; the table grows if they do not.
  table.Reserve(table.Rows().size() + T.size() / 2);
  ScanContext ctx{T, L, 1, false, opts, carry, table};
  bool secondPass = false;
  // The next consonant at or after p. p never moves back, so a consonant
  // found for an earlier position stands until p passes it; this keeps a
  // long stretch without consonants from being searched again at each letter.
  // The window around it, and so IsTrueCluster, change only with it.
  long S = NextConsonantPos(T, 1);
  long clusterS = S;
  bool clusterAtS = IsTrueCluster(Substring(T, S - 1, 4));

  while (ctx.p <= L) {
    const long p = ctx.p;
    if (S != -1 && S < p) S = NextConsonantPos(T, p);
    if (S != clusterS) {
      clusterS = S;
      clusterAtS = IsTrueCluster(Substring(T, S - 1, 4));
    }
    ctx.clusterFlag = !secondPass && clusterAtS;
    const char16_t cur = T[static_cast<size_t>(p - 1)];

    if (TryRules(ctx, exceptions, secondPass)) {
      secondPass = false;
      // A rule group that reports a match always advances; should one not,
      // the scan still moves on rather than loop.
      if (ctx.p <= p) ctx.p = p + 1;
      continue;
    }
    if (IsThaiBlockLetter(cur)) {
      if (!secondPass) {
        secondPass = true;  // the same position again, cluster flag off
        continue;
      }
      if (!MatchLoneConsonant(ctx)) {  // rules 200..242
        const TextView letter = Substring(T, p, 1);
        table.AddSyllable(-1, letter, letter, letter);
      }
      secondPass = false;
      ctx.p = p + 1;
    } else if (cur == u' ') {
      ctx.p = p + 1;
    } else {  // passed through
      const TextView letter = Substring(T, p, 1);
      table.AddSyllable(0, letter, letter, cur == u'~' ? TextView(u"～") : letter);
      ctx.p = p + 1;
    }
  }
}

}  // namespace quorvel
