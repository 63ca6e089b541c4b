/*
 * Tests ComputeTone and ToneSigns from kernel/tone.h and CodeToIpa from kernel/phonetic_code.h.
 * Together they turn a syllable's initial, tone mark, syllable kind and class carry into a tone
 * number, and then into a combining diacritic and an arrow. The last test chains them the way a
 * phonetic cell is built: initial, vowel, tone diacritic, then the vowel again for the long form.
 */
#include <gtest/gtest.h>

#include "kernel/phonetic_code.h"
#include "kernel/tone.h"
#include "text/text_file.h"

namespace quorvel {
namespace {

// mark and kind are plain ints cast to ToneMark and SyllableKind, and tone is the expected result
// compared as an int.
struct ToneCase {
  const char16_t* initial;
  int mark, kind;
  bool high, mid;  // carry flags
  int tone;
};

TEST(KernelTone, ComputeTone) {
  // For mid ก, marks 0 to 4 give tones 1 to 5, while low ค with mark 3 or 4 gives 0, as does any
  // class with a mark outside 0..4. A class-less initial, the empty string or a non-Thai letter
  // gives 1 whatever the mark or kind. Having no class outranks an out-of-range mark, as ฦ with
  // mark 9 gives 1.
  const ToneCase cases[] = {
      // mid class
      {u"ก", 0, 0, false, false, 1}, {u"ก", 1, 0, false, false, 2},
      {u"ก", 2, 0, false, false, 3}, {u"ก", 3, 0, false, false, 4},
      {u"ก", 4, 0, false, false, 5}, {u"ก", 2, 1, false, false, 2},
      {u"ก", 0, 2, false, false, 2},
      // low class
      {u"ค", 0, 1, false, false, 4}, {u"ค", 0, 2, false, false, 3},
      {u"ค", 1, 0, false, false, 3}, {u"ค", 2, 0, false, false, 4},
      {u"ค", 3, 0, false, false, 0}, {u"ค", 4, 0, false, false, 0},
      {u"ค", 0, 0, false, false, 1}, {u"ค", 3, 1, false, false, 4},  // dead: mark ignored
      // high class
      {u"ส", 0, 0, false, false, 5}, {u"ส", 1, 0, false, false, 2},
      {u"ส", 2, 0, false, false, 3}, {u"ส", 3, 0, false, false, 0},
      {u"ส", 0, 1, false, false, 2}, {u"ส", 0, 2, false, false, 2},
      // ห-led pairs are high; clusters take the class of their first letter
      {u"หน", 0, 0, false, false, 5}, {u"หม", 1, 0, false, false, 2},
      {u"กร", 0, 0, false, false, 1}, {u"คร", 2, 0, false, false, 4},
      // carries act on sonorants only; mid wins
      {u"น", 0, 0, true, false, 5},  {u"พ", 0, 0, true, false, 1},
      {u"ม", 1, 0, true, true, 2},   {u"ม", 0, 0, false, true, 1},
      {u"ย", 2, 0, false, true, 3},  {u"ฬ", 0, 1, true, false, 2},
      {u"ง", 0, 0, true, false, 5},  {u"ว", 3, 0, false, true, 4},
      {u"ห", 0, 0, false, true, 5},  // ห is no sonorant
      {u"นร", 0, 0, true, false, 5}, // first letter decides
      // no class
      {u"ฤ", 2, 0, false, false, 1}, {u"ฤ", 0, 1, false, false, 1},
      {u"ฦ", 9, 0, false, false, 1}, {u"", 0, 0, false, false, 1},
      {u"a", 4, 2, false, false, 1},
      // marks outside 0..4
      {u"ก", 5, 0, false, false, 0}, {u"ค", -1, 0, false, false, 0},
  };
  for (const auto& c : cases) {
    // Each case builds a fresh ClassCarry and sets both fields from the row, so no carry leaks
    // between cases.
    ClassCarry carry;
    carry.HighClassCarry = c.high;
    carry.MidClassCarry = c.mid;
    EXPECT_EQ(static_cast<int>(ComputeTone(c.initial, ToneMark{c.mark}, SyllableKind{c.kind}, carry)), c.tone)
        << TextToUtf8(c.initial) << " mark " << c.mark << " kind " << c.kind << " carry "
        << c.high << c.mid;
  }
}

TEST(KernelTone, ToneSigns) {
  struct Case {
    int tone;
    const char16_t *diacritic, *arrow;
  };
  // Tones 0 and 1, and anything outside 0..5, get no sign. Tones 2 to 5 give the combining grave,
  // circumflex, acute and caron, with arrows _, ↘, ¯ and ↗.
  const Case cases[] = {
      {0, u"", u""},           {1, u"", u""},           {2, u"\u0300", u"_"},
      {3, u"\u0302", u"↘"},    {4, u"\u0301", u"¯"},    {5, u"\u030C", u"↗"},
      {6, u"", u""},           {-1, u"", u""},
  };
  ThaiOptions noArrow;
  noArrow.toneArrows = false;
  for (const auto& c : cases) {
    const ToneSign plain = ToneSigns(static_cast<Tone>(c.tone), ThaiOptions{});
    EXPECT_EQ(plain.diacritic, TextView(c.diacritic)) << c.tone;
    EXPECT_EQ(plain.arrow, TextView(c.arrow)) << c.tone;
    // Turning toneArrows off empties only the arrow and never the diacritic.
    const ToneSign bare = ToneSigns(static_cast<Tone>(c.tone), noArrow);
    EXPECT_EQ(bare.diacritic, TextView(c.diacritic)) << c.tone;
    EXPECT_TRUE(bare.arrow.empty()) << c.tone;
  }
}

TEST(KernelPhoneticCode, CodeToIpaReadsTheFirstCharacterOnly) {
  struct Case {
    const char16_t* token;
    const char16_t *a, *b;  // without / with typeB
  };
  // Only the first character is read. U gives ɯ, or ʉ under typeB; E gives ɛ, O ɔ, W ə, ? ʔ and :
  // ː; digits 2 to 5 give the tone diacritics. The tokens a, u, e and 1 and the empty string give
  // empty, and a leading x makes xE empty although E alone maps.
  const Case cases[] = {
      {u"U", u"ɯ", u"ʉ"},         {u"UU", u"ɯ", u"ʉ"},        {u"E", u"ɛ", u"ɛ"},
      {u"EE", u"ɛ", u"ɛ"},        {u"O", u"ɔ", u"ɔ"},         {u"W", u"ə", u"ə"},
      {u"?", u"ʔ", u"ʔ"},         {u":", u"ː", u"ː"},         {u"2", u"\u0300", u"\u0300"},
      {u"3", u"\u0302", u"\u0302"}, {u"4", u"\u0301", u"\u0301"}, {u"5", u"\u030C", u"\u030C"},
      {u"1", u"", u""},           {u"a", u"", u""},           {u"u", u"", u""},
      {u"e", u"", u""},           {u"", u"", u""},            {u"xE", u"", u""},
  };
  ThaiOptions yoko;
  yoko.typeB = true;
  for (const auto& c : cases) {
    EXPECT_EQ(CodeToIpa(c.token, ThaiOptions{}), TextView(c.a)) << TextToUtf8(c.token);
    EXPECT_EQ(CodeToIpa(c.token, yoko), TextView(c.b)) << TextToUtf8(c.token);
  }
}

TEST(KernelPhoneticCode, PhoneticCellOfALongFallingSyllable) {
  // Initial k, vowel OO, falling tone, no final: k ɔ U+0302 ɔ.
  const ThaiOptions opts;
  Text cell = u"k";
  cell += CodeToIpa(u"O", opts);
  // ก with MaiTho on a live syllable gives tone 3, whose diacritic U+0302 goes between the two
  // vowel letters.
  cell += ToneSigns(ComputeTone(u"ก", ToneMark::MaiTho, SyllableKind::Live, ClassCarry{}), opts).diacritic;
  cell += CodeToIpa(u"O", opts);
  EXPECT_EQ(cell, Text(u"k\u0254\u0302\u0254"));
}

}  // namespace
}  // namespace quorvel
