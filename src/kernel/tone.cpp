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
  int deadShort, deadLong;
  std::array<int, 5> live;
};
constexpr std::array<ToneRow, 4> kToneTable = {{
    {1, 1, {1, 1, 1, 1, 1}},  // no class
    {4, 3, {1, 3, 4, 0, 0}},  // low
    {2, 2, {1, 2, 3, 4, 5}},  // mid
    {2, 2, {5, 2, 3, 0, 0}},  // high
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

int ComputeTone(TextView initial, int mark, int kind, const ClassCarry& carry) {
  const char16_t c = initial.empty() ? u'\0' : initial[0];
  int k = ConsonantClass(c);
  if (initial.size() == 2 && c == kHoHip) k = kHighClass;
  if (std::find(kSonorants.begin(), kSonorants.end(), c) != kSonorants.end()) {
    if (carry.HighClassCarry) k = kHighClass;
    if (carry.MidClassCarry) k = kMidClass;  // mid wins when both are set
  }
  const ToneRow& row = kToneTable[static_cast<size_t>(k)];
  if (kind == 1) return row.deadShort;
  if (kind == 2) return row.deadLong;
  if (mark < 0 || mark > 4) return k == kNoClass ? 1 : 0;
  return row.live[static_cast<size_t>(mark)];
}

ToneSign ToneSigns(int tone, const ThaiOptions& opts) {
  if (tone < 0 || tone >= static_cast<int>(kSigns.size())) return {};
  const SignRow& row = kSigns[static_cast<size_t>(tone)];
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
