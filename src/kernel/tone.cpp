#include "kernel/tone.h"

#include <algorithm>
#include <array>

#include "kernel/thai_letters.h"
#include "text/text_file.h"

namespace quorvel {
namespace {

constexpr char16_t kHoHip = 0x0E2B;  // ห

// Sonorants that take a class carried from a lone consonant before them.
constexpr std::array<char16_t, 10> kSonorants = {
    0x0E07,  // ง
    0x0E0D,  // ญ
    0x0E13,  // ณ
    0x0E19,  // น
    0x0E21,  // ม
    0x0E22,  // ย
    0x0E23,  // ร
    0x0E25,  // ล
    0x0E27,  // ว
    0x0E2C,  // ฬ
};

// Tone by class: dead short, dead long, then live with marks 0..4.
struct ToneRow {
  Tone deadShort, deadLong;
  std::array<Tone, 5> live;
};
constexpr Tone U = Tone::Undetermined, M = Tone::Mid, L = Tone::Low, F = Tone::Falling,
               H = Tone::High, R = Tone::Rising;
constexpr std::array<ToneRow, 4> kToneTable = {{
    //         none ่  ้  ๊  ๋
    {M, M, {M, M, M, M, M}},  // no class
    {H, F, {M, F, H, U, U}},  // low
    {L, L, {M, L, F, H, R}},  // mid
    {L, L, {R, L, F, U, U}},  // high
}};

struct SignRow {
  TextView diacritic;
  TextView arrow;
};
// Indexed by tone number; mid (1) and undetermined (0) show nothing.
constexpr std::array<SignRow, 6> kSigns = {{
    {u"", u""},              // 0 undetermined
    {u"", u""},              // 1 mid
    {u"\u0300", u"_"},       // 2 low: grave
    {u"\u0302", u"\u2198"},  // 3 falling: circumflex, ↘
    {u"\u0301", u"\u00AF"},  // 4 high: acute, ¯
    {u"\u030C", u"\u2197"},  // 5 rising: caron, ↗
}};

}  // namespace

Tone ComputeTone(TextView initial, ToneMark mark, SyllableKind kind, const ClassCarry& carry) {
  const char16_t c = initial.empty() ? u'\0' : initial[0];
  int k = ConsonantClass(c);
  if (initial.size() == 2 && c == kHoHip) k = kHighClass;
  if (std::find(kSonorants.begin(), kSonorants.end(), c) != kSonorants.end()) {
    if (carry.HighClassCarry) k = kHighClass;
    if (carry.MidClassCarry) k = kMidClass;  // mid wins when both are set
  }
  const ToneRow& row = kToneTable[static_cast<size_t>(k)];
  if (kind == SyllableKind::DeadShort) return row.deadShort;
  if (kind == SyllableKind::DeadLong) return row.deadLong;
  const auto index = static_cast<size_t>(mark);
  if (index >= row.live.size()) return k == kNoClass ? Tone::Mid : Tone::Undetermined;
  return row.live[index];
}

ToneSign ToneSigns(Tone tone, const ThaiOptions& opts) {
  const auto index = static_cast<size_t>(tone);
  if (index >= kSigns.size()) return {};
  const SignRow& row = kSigns[index];
  return {row.diacritic, opts.toneArrows ? row.arrow : TextView{}};
}

int ToneOfPhonetic(TextView phonetic) {
  bool letter = false;
  for (const char16_t c : DecomposeMarks(phonetic)) {
    for (size_t tone = 2; tone < kSigns.size(); ++tone)
      if (kSigns[tone].diacritic[0] == c) return static_cast<int>(tone);
    // Latin letters, and the IPA letters (ɛ ɔ ə ɯ ʉ ŋ ʔ ...).
    if ((c >= u'a' && c <= u'z') || c == u'\u014B' || (c >= 0x0250 && c <= 0x02AF)) letter = true;
  }
  return letter ? 1 : 0;
}

}  // namespace quorvel
