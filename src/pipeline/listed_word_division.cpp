#include "pipeline/listed_word_division.h"

#include <array>
#include <limits>

#include "kernel/options.h"
#include "kernel/thai_letters.h"
#include "text/text_file.h"

namespace quorvel {

namespace {

constexpr char16_t kLeadingE = u'\u0E40';      // เ, first of เ แ โ ใ ไ
constexpr char16_t kLeadingAi = u'\u0E44';     // ไ
constexpr char16_t kMaiMalai = u'\u0E43';      // ใ
constexpr char16_t kSaraAa = u'\u0E32';        // า
constexpr char16_t kSaraAm = u'\u0E33';        // ำ
constexpr char16_t kLakkhangyao = u'\u0E45';   // ๅ, lengthens ฤ and ฦ
constexpr char16_t kRepetition = u'\u0E46';    // ๆ
constexpr char16_t kAbbreviation = u'\u0E2F';  // ฯ
constexpr char16_t kKaran = u'\u0E4C';         // ์
constexpr char16_t kHoHip = u'\u0E2B';         // ห
constexpr char16_t kOAng = u'\u0E2D';          // อ
constexpr char16_t kYoYak = u'\u0E22';         // ย
constexpr char16_t kRoRua = u'\u0E23';         // ร
constexpr char16_t kRuee = u'\u0E24';          // ฤ
constexpr char16_t kLoLing = u'\u0E25';        // ล
constexpr char16_t kWoWaen = u'\u0E27';        // ว

// The weights of the division. A letter sounding the onset outweighs a
// missing final, which outweighs a shared letter: วิท-ทะ-ยา (a final t
// found, a linking syllable) beats วิ-ท-ยา (the final t of wít lost), and
// จัน-ท-บุ-รี (every syllable starts on its own letter) beats จันท-ทะ-บุ-รี.
constexpr int kOnsetHeard = 3;
constexpr int kOnsetNearly = 1;    // the right consonant but not its aspiration or cluster
constexpr int kOnsetMissing = -4;  // no letter there sounds the onset
constexpr int kFinalHeard = 1;
constexpr int kFinalMissing = -3;
constexpr int kSharedLetter = 2;
constexpr int kEmptyNotShared = -6;
constexpr int kWholeWord = -5;    // one syllable takes every letter of a longer word
constexpr int kStrayLetter = -2;  // a letter that is neither onset nor final ends the syllable
constexpr int kSilentStart = -5;  // the syllable starts on a letter silenced by ์
constexpr int kCutSign = -20;     // a vowel sign or mark cut from its consonant, or a
                                  // leading vowel from the consonant after it

bool IsLeadingVowel(char16_t c) { return c >= kLeadingE && c <= kLeadingAi; }
// Letters that belong to the letter before them.
bool IsAttached(char16_t c) {
  return IsFollowingSignOrMark(c) || c == kLakkhangyao || c == kAbbreviation;
}
bool IsSonorant(char16_t c) {
  switch (c) {
    case u'\u0E07':  // ง
    case u'\u0E0D':  // ญ
    case u'\u0E19':  // น
    case u'\u0E21':  // ม
    case kYoYak:
    case kRoRua:
    case kLoLing:
    case kWoWaen:
      return true;
    default:
      return false;
  }
}

// The sounds a letter may stand for at the start of a syllable.
std::array<TextView, 2> InitialSounds(char16_t c) {
  switch (c) {
    case u'\u0E03':  // ฃ
    case u'\u0E05':  // ฅ
      return {u"kh", {}};
    case u'\u0E11':  // ฑ: th, and d in บัณฑิต, มณฑล
      return {u"th", u"d"};
    case kRuee:
      return {u"r", {}};
    case u'\u0E26':  // ฦ
      return {u"l", {}};
    default:
      return {InitialPhonetic(c), {}};
  }
}

TextView ClusterSecond(char16_t c) {
  switch (c) {
    case kRoRua:
    case kRuee:
      return u"r";
    case kLoLing:
      return u"l";
    case kWoWaen:
      return u"w";
    default:
      return {};
  }
}

struct OnsetMatch {
  int score = 0;
  size_t end = 0;  // after the letters that make the onset
};

// How well the letters from s let a syllable begin with onset, and where the
// letters that make it end (a leading vowel, a silent letter, the consonant,
// the second letter of a cluster), so that a final is looked for after them.
OnsetMatch MatchOnset(TextView t, size_t s, size_t e, TextView onset) {
  size_t j = s;
  if (j < e && IsLeadingVowel(t[j])) ++j;
  if (j >= e) return {0, e};
  const char16_t c = t[j];
  const char16_t next = j + 1 < e ? t[j + 1] : u'\0';
  if (c == kRepetition) return {kOnsetHeard, j + 1};  // the syllable before, again
  if (!IsThaiConsonant(c) && c != u'\u0E03' && c != u'\u0E05') return {0, j + 1};
  if (next == kKaran) return {kSilentStart, j + 1};
  const TextView heard = onset.empty() ? TextView(u"\u0294") : onset;
  // A silent ห before a sonorant, อ before ย: the next letter is heard.
  if ((c == kHoHip && IsSonorant(next)) || (c == kOAng && next == kYoYak)) {
    for (TextView sound : InitialSounds(next))
      if (!sound.empty() && heard == sound) return {kOnsetHeard, j + 2};
  }
  // The silent ร of ทร, สร, ศร, ซร (s) and จร (c).
  if (next == kRoRua) {
    const bool sr = c == u'\u0E17' || c == u'\u0E2A' || c == u'\u0E28' || c == u'\u0E0B';
    // The ร is the onset's when a vowel sign follows it (ทราย, จริง), else the
    // final's (จร, cɔɔn).
    const bool vowelAfter = j + 2 < e && IsFollowingSignOrMark(t[j + 2]);
    if ((sr && heard == u"s") || (c == u'\u0E08' && heard == u"c"))
      return {kOnsetHeard, vowelAfter ? j + 2 : j + 1};
  }
  OnsetMatch best{kOnsetMissing, j + 1};
  const TextView second = ClusterSecond(next);
  for (TextView sound : InitialSounds(c)) {
    if (sound.empty()) continue;
    if (heard == sound) return {kOnsetHeard, j + 1};
    if (!second.empty() && heard.ends_with(second)) {
      if (heard.size() == sound.size() + second.size() && heard.starts_with(sound))
        return {kOnsetHeard, j + 2};
      // A loan word's cluster: ทร as tr, คร as kr.
      if (heard.size() == 1 + second.size() && heard[0] == sound[0]) best = {kOnsetNearly, j + 2};
    }
    if (heard[0] == sound[0] && best.score < kOnsetNearly) best.score = kOnsetNearly;
  }
  return best;
}

// Whether the letter at i of the syllable [s, e) can sound final f.
bool SoundsFinal(TextView t, size_t i, size_t s, size_t e, char16_t f) {
  const char16_t c = t[i];
  if (i + 1 < e && t[i + 1] == kKaran) return false;  // silent
  switch (f) {
    case u'm':
      if (c == kSaraAm) return true;
      break;
    case u'y':
      if (c == kMaiMalai || c == kLeadingAi) return true;
      break;
    case u'w':
      if (c == kSaraAa && t[s] == kLeadingE) return true;  // เ-า
      break;
    default:
      break;
  }
  if (!IsThaiConsonant(c)) return false;
  static const ThaiOptions kTypeA;
  const TextView sound = FinalPhonetic(TextView(&t[i], 1), kTypeA);
  return sound.size() == 1 && sound[0] == f;
}

int FinalScore(TextView t, size_t s, size_t from, size_t e, char16_t f) {
  if (f == 0) return 0;
  // ไ and ใ stand before the onset, and sound the final y.
  if (f == u'y' && (t[s] == kLeadingAi || t[s] == kMaiMalai)) return kFinalHeard;
  for (size_t i = from; i < e; ++i)
    if (SoundsFinal(t, i, s, e, f)) return kFinalHeard;
  return kFinalMissing;
}

// Letters that cannot stand where they are: a leading vowel inside a syllable
// or at its end (it belongs to the consonant after it), a consonant that
// neither opens nor can close the syllable ending it (the ห of สีห|มา), a
// consonant with no vowel of its own before the one that has it (the ส of
// ลี|สซิ่ง).
int PlacementScore(TextView t, size_t s, size_t onsetEnd, size_t e) {
  int score = 0;
  for (size_t i = s + 1; i < e; ++i)
    if (IsLeadingVowel(t[i])) score += kCutSign;
  const char16_t last = t[e - 1];
  if (e - 1 == s && IsLeadingVowel(last)) score += kCutSign;
  // อ is left out: it also writes a vowel (ขอ, เสือ).
  const bool neverCloses =
      last == kHoHip || last == u'\u0E2E' || last == u'\u0E1C' || last == u'\u0E1D';  // ห ฮ ผ ฝ
  if (e - 1 >= onsetEnd && neverCloses) score += kStrayLetter;
  if (onsetEnd + 1 < e && IsThaiConsonant(t[onsetEnd]) && IsFollowingSignOrMark(t[onsetEnd + 1]))
    score += kStrayLetter;
  return score;
}

// Where the letter a linking syllable shares with the syllable before it
// stands: one of the two letters before at that closes the syllable before
// (its final sound) and opens this one (as its initial or as its final sound:
// the ท of วิท-ทะ, the ร of บรร-นะ, the ส of โบสถ-สะ). npos when none does.
size_t SharedAt(TextView t, size_t at, const HeardSyllable& before, const HeardSyllable& syllable) {
  static const ThaiOptions kTypeA;
  if (before.final == 0) return TextView::npos;
  for (size_t back = 1; back <= 2 && back <= at; ++back) {
    const size_t j = at - back;
    // Only a silent consonant may stand between (the ถ of โบสถ): a vowel
    // after the letter makes it an onset of its own (กรร-มา, not กรรมา-มา).
    if (!IsThaiConsonant(t[j])) return TextView::npos;
    if (j + 1 < t.size() && t[j + 1] == kKaran) continue;
    const TextView final = FinalPhonetic(t.substr(j, 1), kTypeA);
    if (final.size() != 1 || final[0] != before.final) continue;
    if (final == syllable.onset) return j;
    for (TextView sound : InitialSounds(t[j]))
      if (!sound.empty() && sound == syllable.onset) return j;
  }
  return TextView::npos;
}

int PieceScore(TextView t, size_t s, size_t e, std::span<const HeardSyllable> heard, size_t index) {
  const HeardSyllable& syllable = heard[index];
  if (s == e) {
    if (index == 0 || SharedAt(t, s, heard[index - 1], syllable) == TextView::npos)
      return kEmptyNotShared;
    return kSharedLetter;
  }
  int score = 0;
  if (IsAttached(t[s]) && s > 0) score += kCutSign;
  if (t[s] == kRepetition && index == 0) score += kCutSign;
  const OnsetMatch onset = MatchOnset(t, s, e, syllable.onset);
  score += onset.score;
  score += FinalScore(t, s, onset.end, e, syllable.final);
  score += PlacementScore(t, s, onset.end, e);
  if (s == 0 && e == t.size() && heard.size() > 1) score += kWholeWord;
  return score;
}

bool IsIpaVowel(char16_t c) {
  switch (c) {
    case u'a':
    case u'e':
    case u'i':
    case u'o':
    case u'u':
    case u'\u025B':  // ɛ
    case u'\u0254':  // ɔ
    case u'\u026F':  // ɯ
    case u'\u0259':  // ə
    case u'\u0289':  // ʉ
      return true;
    default:
      return false;
  }
}

// Tone marks and the length mark ː, which say nothing of onset or final.
bool IsModifier(char16_t c) { return (c >= 0x0300 && c <= 0x036F) || c == u'\u02D0'; }

}  // namespace

HeardSyllable HeardOf(TextView syllable) {
  Text letters;
  for (char16_t c : DecomposeMarks(syllable))
    if (!IsModifier(c)) letters.push_back(c);
  HeardSyllable heard{{}, 0};
  size_t v = 0;
  while (v < letters.size() && !IsIpaVowel(letters[v])) ++v;
  heard.onset = letters.substr(0, v);
  if (v == letters.size()) return heard;  // no vowel: nothing to close
  size_t end = letters.size();
  while (end > v && !IsIpaVowel(letters[end - 1])) --end;
  const TextView coda = TextView(letters).substr(end);
  if (!coda.empty()) {
    const char16_t f = coda[0];
    if (TextView(u"ktpmn\u014Byw").find(f) != TextView::npos) heard.final = f;
    return heard;
  }
  // B-type: a final i or o after another vowel stands for y or w.
  if (end - v >= 2) {
    const char16_t last = letters[end - 1], before = letters[end - 2];
    if (last == u'i' && before != u'i') heard.final = u'y';
    if (last == u'o' && before != u'o') heard.final = u'w';
  }
  return heard;
}

TextView SharedLetter(TextView thai, size_t at, TextView before, TextView syllable) {
  if (at == 0 || at > thai.size()) return {};
  const HeardSyllable heard = HeardOf(syllable);
  size_t j = SharedAt(thai, at, HeardOf(before), heard);
  // A reading the letters do not spell this way (the cà of เบญกาย, the ná
  // of จินตภาพ): a consonant shortly before that sounds the onset, else the
  // one right before, so that the syllable still shows where it is heard.
  static const ThaiOptions kTypeA;
  for (size_t back = 1; j == TextView::npos && back <= 3 && back <= at; ++back) {
    const size_t k = at - back;
    if (!IsThaiConsonant(thai[k])) continue;
    if (FinalPhonetic(thai.substr(k, 1), kTypeA) == heard.onset) j = k;
    for (TextView sound : InitialSounds(thai[k]))
      if (!sound.empty() && sound == heard.onset) j = k;
  }
  if (j == TextView::npos && IsThaiConsonant(thai[at - 1])) j = at - 1;
  return j == TextView::npos ? TextView{} : thai.substr(j, 1);
}

std::vector<size_t> DivideListedWord(TextView thai, std::span<const TextView> syllables) {
  const size_t n = thai.size();
  const size_t k = syllables.size();
  if (n == 0 || k == 0 || n > kMaxDividedLetters || k > kMaxDividedSyllables ||
      n > k * kMaxSyllableLetters)
    return {};
  std::vector<HeardSyllable> heard;
  heard.reserve(k);
  for (TextView s : syllables) heard.push_back(HeardOf(s));

  // best[i][j]: the best score of the first i syllables over the first j
  // letters; from[i][j] where syllable i - 1 begins in that division.
  constexpr int kNone = std::numeric_limits<int>::min();
  std::vector<std::vector<int>> best(k + 1, std::vector<int>(n + 1, kNone));
  std::vector<std::vector<size_t>> from(k + 1, std::vector<size_t>(n + 1, 0));
  best[0][0] = 0;
  for (size_t i = 0; i < k; ++i) {
    for (size_t s = 0; s <= n; ++s) {
      if (best[i][s] == kNone) continue;
      const size_t last = std::min(n, s + kMaxSyllableLetters);
      for (size_t e = s; e <= last; ++e) {
        if (i + 1 == k && e != n) continue;  // the last syllable takes the rest
        const int score = best[i][s] + PieceScore(thai, s, e, heard, i);
        if (score > best[i + 1][e]) {
          best[i + 1][e] = score;
          from[i + 1][e] = s;
        }
      }
    }
  }
  if (best[k][n] == kNone) return {};
  std::vector<size_t> at(k + 1);
  at[k] = n;
  for (size_t i = k; i > 0; --i) at[i - 1] = from[i][at[i]];
  return at;
}

}  // namespace quorvel
