#include "rules/special_words.h"

#include "kernel/phonetic_code.h"
#include "kernel/tone.h"

namespace quorvel {

namespace {

// Phonetic cells are written as templates: the code letters E O U W ? : and
// the tone digits 2..5 stand for their IPA (CodeToIpa, so U follows typeB);
// every other letter stands for itself.
bool IsCodeLetter(char16_t c) { return TextView(u"EOUW?:2345").find(c) != TextView::npos; }

Text RenderPhonetic(TextView pattern, const ThaiOptions& opts) {
  Text out;
  out.reserve(pattern.size() + 2);
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (IsCodeLetter(pattern[i]))
      out.append(CodeToIpa(pattern.substr(i, 1), opts));
    else
      out.push_back(pattern[i]);
  }
  return out;
}

// The katakana of a row: fixed text (an arrow written in it stays even
// without toneArrows), then the arrow of the row's tone (ToneSigns), if any.
constexpr Tone kNoArrow = Tone::Undetermined;
constexpr Tone kFalling = Tone::Falling;
constexpr Tone kHigh = Tone::High;

Text RenderKana(TextView kana, Tone arrowTone, const ThaiOptions& opts) {
  Text out(kana);
  if (arrowTone != kNoArrow) out.append(ToneSigns(arrowTone, opts).arrow);
  return out;
}

struct SpecialWord {
  int rule;
  char16_t first, second;
  TextView phonetic;  // template, see RenderPhonetic
  TextView kana;
  Tone arrowTone;
};

constexpr SpecialWord kSpecialWords[] = {
    {197, u'\u0E01', u'\u0E47', u"kO3O", u"コォー", kFalling},  // ก็
    {198, u'\u0E1A', u'\u0E48', u"bOO", u"ボォー", kNoArrow},   // บ่
    {199, u'\u0E24', u'\u0E45', u"rUU", u"ルゥー", kNoArrow},   // ฤๅ
};

enum class Carry { None, High, Mid };

struct LoneConsonant {
  int rule;
  char16_t letter;
  TextView phonetic;  // template, see RenderPhonetic
  TextView kana;
  Tone arrowTone;
  Carry carry;
};

// In the order the letters are tested; each letter occurs once.
constexpr LoneConsonant kLoneConsonants[] = {
    {200, u'\u0E13', u"na4?", u"ナッ¯", kNoArrow, Carry::None},  // ณ, arrow fixed
    {201, u'\u0E2A', u"sa", u"サ", kNoArrow, Carry::High},       // ส
    {202, u'\u0E02', u"kha", u"カ", kNoArrow, Carry::High},      // ข
    {203, u'\u0E04', u"kha", u"カ", kNoArrow, Carry::None},      // ค
    {204, u'\u0E15', u"ta", u"タ", kNoArrow, Carry::Mid},        // ต
    {205, u'\u0E2D', u"ʔa", u"ア", kNoArrow, Carry::Mid},        // อ
    {206, u'\u0E09', u"cha", u"チャ", kNoArrow, Carry::High},    // ฉ
    {207, u'\u0E0A', u"cha", u"チャ", kNoArrow, Carry::None},    // ช
    {208, u'\u0E08', u"ca", u"ヂャ", kNoArrow, Carry::Mid},      // จ
    {209, u'\u0E16', u"tha", u"タ", kNoArrow, Carry::High},      // ถ
    {210, u'\u0E17', u"tha", u"タ", kNoArrow, Carry::None},      // ท
    {211, u'\u0E18', u"tha", u"タ", kNoArrow, Carry::None},      // ธ
    {212, u'\u0E19', u"na", u"ナ", kNoArrow, Carry::None},       // น
    {213, u'\u0E1B', u"pa", u"パ", kNoArrow, Carry::Mid},        // ป
    {214, u'\u0E28', u"sa", u"サ", kNoArrow, Carry::High},       // ศ
    {215, u'\u0E1C', u"pha", u"パ", kNoArrow, Carry::High},      // ผ
    {216, u'\u0E1D', u"fa", u"ファ", kNoArrow, Carry::High},     // ฝ
    {217, u'\u0E1E', u"pha", u"パ", kNoArrow, Carry::None},      // พ
    {218, u'\u0E21', u"ma", u"マ", kNoArrow, Carry::None},       // ม
    {219, u'\u0E2B', u"ha", u"ハ", kNoArrow, Carry::High},       // ห
    {220, u'\u0E27', u"wa", u"ワ", kNoArrow, Carry::None},       // ว
    {221, u'\u0E0D', u"ya", u"ヤ", kNoArrow, Carry::None},       // ญ
    {222, u'\u0E0C', u"cha", u"チャ", kNoArrow, Carry::None},    // ฌ
    {223, u'\u0E29', u"sa", u"サ", kNoArrow, Carry::High},       // ษ
    {224, u'\u0E22', u"ya", u"ヤ", kNoArrow, Carry::None},       // ย
    {225, u'\u0E01', u"ka", u"カ", kNoArrow, Carry::Mid},        // ก
    {226, u'\u0E25', u"la", u"ラ", kNoArrow, Carry::None},       // ล
    {227, u'\u0E11', u"tha", u"タ", kNoArrow, Carry::None},      // ฑ
    {228, u'\u0E14', u"da", u"ダ", kNoArrow, Carry::Mid},        // ด
    {229, u'\u0E06', u"kha", u"カ", kNoArrow, Carry::None},      // ฆ
    {230, u'\u0E07', u"ŋa", u"ガ", kNoArrow, Carry::None},       // ง
    {231, u'\u0E0B', u"sa", u"サ", kNoArrow, Carry::None},       // ซ
    {232, u'\u0E0E', u"da", u"ダ", kNoArrow, Carry::Mid},        // ฎ
    {233, u'\u0E0F', u"ta", u"タ", kNoArrow, Carry::Mid},        // ฏ
    {234, u'\u0E10', u"tha", u"タ", kNoArrow, Carry::High},      // ฐ
    {235, u'\u0E12', u"tha", u"タ", kNoArrow, Carry::None},      // ฒ
    {236, u'\u0E1A', u"ba", u"バ", kNoArrow, Carry::Mid},        // บ
    {237, u'\u0E1F', u"fa", u"ファ", kNoArrow, Carry::None},     // ฟ
    {238, u'\u0E20', u"pha", u"パ", kNoArrow, Carry::None},      // ภ
    {239, u'\u0E23', u"ra", u"ラ", kNoArrow, Carry::None},       // ร
    {240, u'\u0E2C', u"la", u"ラ", kNoArrow, Carry::None},       // ฬ
    {241, u'\u0E2E', u"ha", u"ハ", kNoArrow, Carry::None},       // ฮ
    {242, u'\u0E24', u"rU4?", u"ル", kHigh, Carry::None},     // ฤ, high tone
};

}  // namespace

bool MatchSpecialWord(ScanContext& ctx) {
  const char16_t first = ctx.At(ctx.pos);
  const char16_t second = ctx.At(ctx.pos + 1);
  for (const SpecialWord& word : kSpecialWords) {
    if (word.first != first || word.second != second) continue;
    ctx.Emit(word.rule, 2, RenderPhonetic(word.phonetic, ctx.opts),
             RenderKana(word.kana, word.arrowTone, ctx.opts));
    return true;
  }
  return false;
}

bool MatchLoneConsonant(ScanContext& ctx) {
  const char16_t letter = ctx.At(ctx.pos);
  for (const LoneConsonant& lone : kLoneConsonants) {
    if (lone.letter != letter) continue;
    if (lone.carry == Carry::High) ctx.carry.HighClassCarry = true;
    if (lone.carry == Carry::Mid) ctx.carry.MidClassCarry = true;
    ctx.Emit(lone.rule, 1, RenderPhonetic(lone.phonetic, ctx.opts),
             RenderKana(lone.kana, lone.arrowTone, ctx.opts));
    return true;
  }
  return false;
}

}  // namespace quorvel
