#include "kernel/r_final.h"

#include <array>

namespace quorvel {
namespace {

constexpr char16_t kRoRua = 0x0E23;  // ร

// Fixed readings of a consonant followed by ร, read with the vowel ɔɔ and the
// final n. The arrow of the high-class rows is part of the text.
struct RFinalRow {
  char16_t letter;
  TextView phonetic, katakana;
};
// clang-format off
constexpr std::array<RFinalRow, 11> kRFinals = {{
    {0x0E01, u"k\u0254\u0254n",         u"ゴォーン"},    // ก U+0E01
    {0x0E02, u"kh\u0254\u030C\u0254n",  u"コォーン↗"},   // ข U+0E02
    {0x0E08, u"c\u0254\u0254n",         u"ヂョォーン"},  // จ U+0E08
    {0x0E0A, u"ch\u0254\u0254n",        u"チョォーン"},  // ช U+0E0A
    {0x0E14, u"d\u0254\u0254n",         u"ドォーン"},    // ด U+0E14
    {0x0E18, u"th\u0254\u0254n",        u"トォーン"},    // ธ U+0E18
    {0x0E1A, u"b\u0254\u0254n",         u"ボォーン"},    // บ U+0E1A
    {0x0E1E, u"ph\u0254\u0254n",        u"ポォーン"},    // พ U+0E1E
    {0x0E28, u"s\u0254\u030C\u0254n",   u"ソォーン↗"},   // ศ U+0E28
    {0x0E2A, u"s\u0254\u030C\u0254n",   u"ソォーン↗"},   // ส U+0E2A
    {0x0E2E, u"\u0254\u0254n",          u"オォーン"},    // ฮ U+0E2E (no h)
}};
// clang-format on

const RFinalRow* RowOf(char16_t c) {
  for (const auto& row : kRFinals)
    if (row.letter == c) return &row;
  return nullptr;
}

}  // namespace

bool IsRFinalPair(char16_t c, char16_t f) { return f == kRoRua && RowOf(c) != nullptr; }

TextView RFinalPhonetic(char16_t c) {
  const RFinalRow* row = RowOf(c);
  return row != nullptr ? row->phonetic : TextView{};
}

TextView RFinalKana(char16_t c) {
  const RFinalRow* row = RowOf(c);
  return row != nullptr ? row->katakana : TextView{};
}

}  // namespace quorvel
