#include "kernel/thai_letters.h"

#include <array>

namespace quorvel {
namespace {

constexpr char16_t kFirstConsonant = 0x0E01;  // ก
constexpr char16_t kThanthakhat = 0x0E4C;     // ์ (karan)

// One row per letter U+0E01..U+0E2E. ŋ is U+014B, ʔ is U+0294.
// What a letter of the table is, as named flags.
enum LetterFlags : unsigned {
  kNotConsonant = 0,
  kConsonant = 1u << 0,  // IsThaiConsonant
  kCanClose = 1u << 1,   // may stand first in an IsSyllableFinal pair
  kStopFinal = 1u << 2,  // closes a syllable with a stop (k, t, p)
};
constexpr LetterFlags operator|(LetterFlags a, LetterFlags b) {
  return static_cast<LetterFlags>(static_cast<unsigned>(a) | b);
}

struct ConsonantRow {
  int cls;
  TextView initial;
  TextView finalA;  // final sound, A-type transcription
  TextView finalB;  // final sound under typeB
  LetterFlags flags;
  constexpr bool Has(LetterFlags flag) const { return (flags & flag) != 0; }
};

constexpr int L = kLowClass, M = kMidClass, H = kHighClass, N = kNoClass;
constexpr LetterFlags Consonant = kConsonant;
constexpr LetterFlags Closes = kConsonant | kCanClose;
constexpr LetterFlags Stop = kConsonant | kCanClose | kStopFinal;
constexpr LetterFlags NotConsonant = kNotConsonant;

// clang-format off
constexpr std::array<ConsonantRow, 46> kConsonants = {{
    {M, u"k",        u"k",        u"k",       Stop},         // ก U+0E01
    {H, u"kh",       u"k",        u"k",       Stop},         // ข U+0E02
    {N, u"",         u"",         u"",        NotConsonant},  // ฃ U+0E03
    {L, u"kh",       u"k",        u"k",       Stop},         // ค U+0E04
    {N, u"",         u"",         u"",        NotConsonant},  // ฅ U+0E05
    {L, u"kh",       u"k",        u"k",       Stop},         // ฆ U+0E06
    {L, u"\u014B",   u"\u014B",   u"\u014B",  Closes},       // ง U+0E07
    {M, u"c",        u"t",        u"t",       Stop},         // จ U+0E08
    {H, u"ch",       u"t",        u"t",       Stop},         // ฉ U+0E09
    {L, u"ch",       u"t",        u"t",       Stop},         // ช U+0E0A
    {L, u"s",        u"t",        u"t",       Stop},         // ซ U+0E0B
    {L, u"ch",       u"t",        u"t",       Stop},         // ฌ U+0E0C
    {L, u"y",        u"n",        u"n",       Closes},       // ญ U+0E0D
    {M, u"d",        u"t",        u"t",       Stop},         // ฎ U+0E0E
    {M, u"t",        u"t",        u"t",       Stop},         // ฏ U+0E0F
    {H, u"th",       u"t",        u"t",       Stop},         // ฐ U+0E10
    {L, u"th",       u"t",        u"t",       Stop},         // ฑ U+0E11
    {L, u"th",       u"t",        u"t",       Stop},         // ฒ U+0E12
    {L, u"n",        u"n",        u"n",       Closes},       // ณ U+0E13
    {M, u"d",        u"t",        u"t",       Stop},         // ด U+0E14
    {M, u"t",        u"t",        u"t",       Stop},         // ต U+0E15
    {H, u"th",       u"t",        u"t",       Stop},         // ถ U+0E16
    {L, u"th",       u"t",        u"t",       Stop},         // ท U+0E17
    {L, u"th",       u"t",        u"t",       Stop},         // ธ U+0E18
    {L, u"n",        u"n",        u"n",       Closes},       // น U+0E19
    {M, u"b",        u"p",        u"p",       Stop},         // บ U+0E1A
    {M, u"p",        u"p",        u"p",       Stop},         // ป U+0E1B
    {H, u"ph",       u"p",        u"p",       Consonant},    // ผ U+0E1C
    {H, u"f",        u"",         u"",        Consonant},    // ฝ U+0E1D
    {L, u"ph",       u"p",        u"p",       Stop},         // พ U+0E1E
    {L, u"f",        u"p",        u"p",       Stop},         // ฟ U+0E1F
    {L, u"ph",       u"p",        u"p",       Stop},         // ภ U+0E20
    {L, u"m",        u"m",        u"m",       Closes},       // ม U+0E21
    {L, u"y",        u"y",        u"i",       Closes},       // ย U+0E22
    {L, u"r",        u"n",        u"n",       Closes},       // ร U+0E23
    {N, u"r",        u"",         u"",        Closes},       // ฤ U+0E24
    {L, u"l",        u"n",        u"n",       Closes},       // ล U+0E25
    {N, u"l",        u"",         u"",        Closes},       // ฦ U+0E26
    {L, u"w",        u"w",        u"o",       Closes},       // ว U+0E27
    {H, u"s",        u"t",        u"t",       Stop},         // ศ U+0E28
    {H, u"s",        u"t",        u"t",       Stop},         // ษ U+0E29
    {H, u"s",        u"t",        u"t",       Stop},         // ส U+0E2A
    {H, u"h",        u"",         u"",        Consonant},    // ห U+0E2B
    {L, u"l",        u"n",        u"n",       Closes},       // ฬ U+0E2C
    {M, u"\u0294",   u"",         u"",        Consonant},    // อ U+0E2D
    {L, u"h",        u"",         u"",        Consonant},    // ฮ U+0E2E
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
  return row != nullptr && row->Has(kConsonant);
}

bool IsThaiDigit(char16_t c) { return c >= 0x0E50 && c <= 0x0E59; }

bool IsPrintableAscii(char16_t c) { return c >= 33 && c <= 126; }

ToneMark ToneMarkOf(char16_t c) {
  return (c >= 0x0E48 && c <= 0x0E4B) ? static_cast<ToneMark>(c - 0x0E48 + 1) : ToneMark::None;
}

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
  if (row == nullptr || !row->Has(kCanClose)) return false;
  return pair.size() < 2 || !IsFollowingSignOrMark(pair[1]);
}

bool IsStopFinal(TextView s) {
  const ConsonantRow* row = s.empty() ? nullptr : RowOf(s[0]);
  return row != nullptr && row->Has(kStopFinal);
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
