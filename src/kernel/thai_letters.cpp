#include "kernel/thai_letters.h"

#include <array>

namespace quorvel {
namespace {

constexpr char16_t kFirstConsonant = 0x0E01;  // ก
constexpr char16_t kThanthakhat = 0x0E4C;     // ์ (karan)

// One row per letter U+0E01..U+0E2E. ŋ is U+014B, ʔ is U+0294.
struct ConsonantRow {
  bool consonant;
  int cls;
  TextView initial;
  TextView finalA;  // final sound, A-type transcription
  TextView finalB;  // final sound under typeB
  bool canClose;    // may stand first in an IsSyllableFinal pair
  bool stopFinal;
};

constexpr int L = kLowClass, M = kMidClass, H = kHighClass, N = kNoClass;

// clang-format off
constexpr std::array<ConsonantRow, 46> kConsonants = {{
    {true,  M, u"k",       u"k",       u"k",      true,  true },   // ก U+0E01
    {true,  H, u"kh",      u"k",       u"k",      true,  true },   // ข U+0E02
    {false, N, u"",        u"",        u"",       false, false},   // ฃ U+0E03
    {true,  L, u"kh",      u"k",       u"k",      true,  true },   // ค U+0E04
    {false, N, u"",        u"",        u"",       false, false},   // ฅ U+0E05
    {true,  L, u"kh",      u"k",       u"k",      true,  true },   // ฆ U+0E06
    {true,  L, u"\u014B",  u"\u014B",  u"\u014B", true,  false},   // ง U+0E07
    {true,  M, u"c",       u"t",       u"t",      true,  true },   // จ U+0E08
    {true,  H, u"ch",      u"t",       u"t",      true,  true },   // ฉ U+0E09
    {true,  L, u"ch",      u"t",       u"t",      true,  true },   // ช U+0E0A
    {true,  L, u"s",       u"t",       u"t",      true,  true },   // ซ U+0E0B
    {true,  L, u"ch",      u"t",       u"t",      true,  true },   // ฌ U+0E0C
    {true,  L, u"y",       u"n",       u"n",      true,  false},   // ญ U+0E0D
    {true,  M, u"d",       u"t",       u"t",      true,  true },   // ฎ U+0E0E
    {true,  M, u"t",       u"t",       u"t",      true,  true },   // ฏ U+0E0F
    {true,  H, u"th",      u"t",       u"t",      true,  true },   // ฐ U+0E10
    {true,  L, u"th",      u"t",       u"t",      true,  true },   // ฑ U+0E11
    {true,  L, u"th",      u"t",       u"t",      true,  true },   // ฒ U+0E12
    {true,  L, u"n",       u"n",       u"n",      true,  false},   // ณ U+0E13
    {true,  M, u"d",       u"t",       u"t",      true,  true },   // ด U+0E14
    {true,  M, u"t",       u"t",       u"t",      true,  true },   // ต U+0E15
    {true,  H, u"th",      u"t",       u"t",      true,  true },   // ถ U+0E16
    {true,  L, u"th",      u"t",       u"t",      true,  true },   // ท U+0E17
    {true,  L, u"th",      u"t",       u"t",      true,  true },   // ธ U+0E18
    {true,  L, u"n",       u"n",       u"n",      true,  false},   // น U+0E19
    {true,  M, u"b",       u"p",       u"p",      true,  true },   // บ U+0E1A
    {true,  M, u"p",       u"p",       u"p",      true,  true },   // ป U+0E1B
    {true,  H, u"ph",      u"p",       u"p",      false, false},   // ผ U+0E1C
    {true,  H, u"f",       u"",        u"",       false, false},   // ฝ U+0E1D
    {true,  L, u"ph",      u"p",       u"p",      true,  true },   // พ U+0E1E
    {true,  L, u"f",       u"p",       u"p",      true,  true },   // ฟ U+0E1F
    {true,  L, u"ph",      u"p",       u"p",      true,  true },   // ภ U+0E20
    {true,  L, u"m",       u"m",       u"m",      true,  false},   // ม U+0E21
    {true,  L, u"y",       u"y",       u"i",      true,  false},   // ย U+0E22
    {true,  L, u"r",       u"n",       u"n",      true,  false},   // ร U+0E23
    {true,  N, u"r",       u"",        u"",       true,  false},   // ฤ U+0E24
    {true,  L, u"l",       u"n",       u"n",      true,  false},   // ล U+0E25
    {true,  N, u"l",       u"",        u"",       true,  false},   // ฦ U+0E26
    {true,  L, u"w",       u"w",       u"o",      true,  false},   // ว U+0E27
    {true,  H, u"s",       u"t",       u"t",      true,  true },   // ศ U+0E28
    {true,  H, u"s",       u"t",       u"t",      true,  true },   // ษ U+0E29
    {true,  H, u"s",       u"t",       u"t",      true,  true },   // ส U+0E2A
    {true,  H, u"h",       u"",        u"",       false, false},   // ห U+0E2B
    {true,  L, u"l",       u"n",       u"n",      true,  false},   // ฬ U+0E2C
    {true,  M, u"\u0294",  u"",        u"",       false, false},   // อ U+0E2D
    {true,  L, u"h",       u"",        u"",       false, false},   // ฮ U+0E2E
}};

// Two-letter initials: the fifteen true clusters, then the eight ห-led pairs.
struct PairRow {
  TextView pair;
  TextView phonetic;
  bool leadingH;
};

constexpr std::array<PairRow, 23> kPairs = {{
    {u"\u0E01\u0E23", u"kr",  false},  // กร
    {u"\u0E01\u0E25", u"kl",  false},  // กล
    {u"\u0E15\u0E23", u"tr",  false},  // ตร
    {u"\u0E1B\u0E23", u"pr",  false},  // ปร
    {u"\u0E1B\u0E25", u"pl",  false},  // ปล
    {u"\u0E01\u0E27", u"kw",  false},  // กว
    {u"\u0E02\u0E23", u"khr", false},  // ขร
    {u"\u0E02\u0E25", u"khl", false},  // ขล
    {u"\u0E1C\u0E25", u"phl", false},  // ผล
    {u"\u0E04\u0E27", u"khw", false},  // คว
    {u"\u0E02\u0E27", u"khw", false},  // ขว
    {u"\u0E04\u0E23", u"khr", false},  // คร
    {u"\u0E04\u0E25", u"khl", false},  // คล
    {u"\u0E1E\u0E23", u"phr", false},  // พร
    {u"\u0E1E\u0E25", u"phl", false},  // พล
    {u"\u0E2B\u0E07", u"\u014B", true},  // หง
    {u"\u0E2B\u0E0D", u"y",   true},   // หญ
    {u"\u0E2B\u0E19", u"n",   true},   // หน
    {u"\u0E2B\u0E21", u"m",   true},   // หม
    {u"\u0E2B\u0E22", u"y",   true},   // หย
    {u"\u0E2B\u0E23", u"r",   true},   // หร
    {u"\u0E2B\u0E25", u"l",   true},   // หล
    {u"\u0E2B\u0E27", u"w",   true},   // หว
}};
// clang-format on

const ConsonantRow* RowOf(char16_t c) {
  if (c < kFirstConsonant || c >= kFirstConsonant + kConsonants.size()) return nullptr;
  return &kConsonants[c - kFirstConsonant];
}

const PairRow* PairOf(TextView pair) {
  if (pair.size() != 2) return nullptr;
  for (const auto& row : kPairs)  // letter by letter: no call per row
    if (row.pair[0] == pair[0] && row.pair[1] == pair[1]) return &row;
  return nullptr;
}

// The "following vowel signs": ะ..ู U+0E30..U+0E39, ็ U+0E47, ์ U+0E4C.
bool IsFollowingVowelLetter(char16_t c) {
  return (c >= 0x0E30 && c <= 0x0E39) || c == 0x0E47 || c == kThanthakhat;
}

bool IsOneLetter(TextView s, bool (*test)(char16_t)) { return s.size() == 1 && test(s[0]); }

}  // namespace

bool IsThaiConsonant(char16_t c) {
  const ConsonantRow* row = RowOf(c);
  return row != nullptr && row->consonant;
}

bool IsThaiDigit(char16_t c) { return c >= 0x0E50 && c <= 0x0E59; }

bool IsPrintableAscii(char16_t c) { return c >= 33 && c <= 126; }

int ToneMarkIndex(char16_t c) { return (c >= 0x0E48 && c <= 0x0E4B) ? c - 0x0E48 + 1 : 0; }

int ConsonantClass(char16_t c) {
  const ConsonantRow* row = RowOf(c);
  return row != nullptr ? row->cls : kNoClass;
}

TextView InitialPhonetic(char16_t c) {
  const ConsonantRow* row = RowOf(c);
  return row != nullptr ? row->initial : TextView{};
}

TextView ClusterPhonetic(TextView pair) {
  const PairRow* row = PairOf(pair);
  return row != nullptr ? row->phonetic : TextView{};
}

bool IsLeadingHPair(TextView pair) {
  const PairRow* row = PairOf(pair);
  return row != nullptr && row->leadingH;
}

TextView FinalPhonetic(TextView s, const ThaiOptions& opts) {
  const ConsonantRow* row = s.empty() ? nullptr : RowOf(s[0]);
  if (row == nullptr) return {};
  return opts.typeB ? row->finalB : row->finalA;
}

bool IsKaranConsonant(TextView pair) {
  return pair.size() >= 2 && IsThaiConsonant(pair[0]) && pair[1] == kThanthakhat;
}

bool IsSyllableFinal(TextView pair) {
  const ConsonantRow* row = pair.empty() ? nullptr : RowOf(pair[0]);
  if (row == nullptr || !row->canClose) return false;
  return pair.size() < 2 || !IsFollowingSignOrMark(pair[1]);
}

bool IsStopFinal(TextView s) {
  const ConsonantRow* row = s.empty() ? nullptr : RowOf(s[0]);
  return row != nullptr && row->stopFinal;
}

bool IsFollowingVowelSign(TextView s) { return IsOneLetter(s, IsFollowingVowelLetter); }

bool IsLeadingOAi(TextView s) {
  return IsOneLetter(s, [](char16_t c) { return c >= 0x0E42 && c <= 0x0E44; });
}

bool IsSyllableBreak(TextView s) { return !IsOneLetter(s, IsFollowingSignOrMark); }

// ะ..ู U+0E30..U+0E39 and ็ ่ ้ ๊ ๋ ์ U+0E47..U+0E4C.
bool IsFollowingSignOrMark(char16_t c) {
  return (c >= 0x0E30 && c <= 0x0E39) || (c >= 0x0E47 && c <= 0x0E4C);
}

long NextConsonantPos(TextView text, long start) {
  const long length = static_cast<long>(text.size());
  for (long i = start < 1 ? 1 : start; i < length; ++i)
    if (IsThaiConsonant(LetterAt(text, i))) return i;
  return -1;
}

bool IsTrueCluster(TextView window) {
  const TextView pair = Substring(window, 2, 2);
  const PairRow* row = PairOf(pair);
  if (row == nullptr) return false;
  if (row->leadingH) return true;
  const TextView before = Substring(window, 1, 1);
  const TextView after = Substring(window, 4, 1);
  // After โ, ใ or ไ the pair is two consonants when a vowel sign follows it.
  if (IsFollowingVowelSign(after) && IsLeadingOAi(before)) return false;
  // A karan on the second letter silences it.
  if (LetterAt(window, 4) == kThanthakhat) return false;
  return true;
}

}  // namespace quorvel
