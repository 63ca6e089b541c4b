#include "kernel/numerals.h"

#include <array>

#include "kernel/phonetic_code.h"
#include "kernel/thai_letters.h"
#include "text/replace_all.h"

namespace quorvel {
namespace {

constexpr char16_t kZero = 0x0E50;  // ๐
constexpr int kMaxRun = 7;

struct ReadingRow {
  TextView thai, phonetic, katakana;
};

// Plain readings of ๐..๙ (A type, final ng as ング, with arrows); the options
// act on them as on any syllable when the number's cells are joined. The Thai
// of ๐ is the digit itself.
// clang-format off
constexpr std::array<ReadingRow, 10> kDigits = {{
    {u"",                         u"su\u030Cun",               u"スーン↗"},     // ๐ U+0E50
    {u"\u0E2B\u0E19\u0E36\u0E48\u0E07", u"n\u026F\u0300\u014B",  u"ヌング_"},     // ๑ หนึ่ง
    {u"\u0E2A\u0E2D\u0E07",       u"s\u0254\u030C\u0254\u014B", u"ソォーング↗"}, // ๒ สอง
    {u"\u0E2A\u0E32\u0E21",       u"sa\u030Cam",               u"サーム↗"},     // ๓ สาม
    {u"\u0E2A\u0E35\u0E48",       u"si\u0300i",                u"スィー_"},     // ๔ สี่
    {u"\u0E2B\u0E49\u0E32",       u"ha\u0302a",                u"ハー↘"},       // ๕ ห้า
    {u"\u0E2B\u0E01",             u"ho\u0300k",                u"ホック_"},     // ๖ หก
    {u"\u0E40\u0E08\u0E47\u0E14", u"ce\u0300t",                u"ヂェッ_"},     // ๗ เจ็ด
    {u"\u0E41\u0E1B\u0E14",       u"p\u025B\u0300\u025Bt",     u"ペェーッ_"},   // ๘ แปด
    {u"\u0E40\u0E01\u0E49\u0E32", u"ka\u0302w",                u"ガオ↘"},       // ๙ เก้า
}};
constexpr ReadingRow kOneInUnits = {u"\u0E40\u0E2D\u0E47\u0E14", u"\u0294e\u0300t", u"エッ_"};  // เอ็ด
constexpr ReadingRow kTwoInTens = {u"\u0E22\u0E35\u0E48", u"yi\u0302i", u"イー↘"};              // ยี่
// clang-format on

DigitReading ToReading(const ReadingRow& row) {
  return {Text(row.thai), Text(row.phonetic), Text(row.katakana)};
}

// สิบ: s i (low) p, スィップ_.
DigitReading TensWord(const ThaiOptions& opts) {
  return {u"\u0E2A\u0E34\u0E1A", u"si" + Text(CodeToIpa(u"2", opts)) + u"p", u"スィップ_"};
}

// ร้อย: r ɔ (high) ɔ and the final of ย, which follows typeB.
DigitReading HundredsWord(const ThaiOptions& opts) {
  Text phonetic = u"r";
  phonetic += CodeToIpa(u"O", opts);
  phonetic += CodeToIpa(u"4", opts);
  phonetic += CodeToIpa(u"O", opts);
  phonetic += FinalPhonetic(u"\u0E22", opts);
  return {u"\u0E23\u0E49\u0E2D\u0E22", phonetic, u"ロォーイ¯"};
}

// พัน: phan, パン.
DigitReading ThousandsWord() { return {u"\u0E1E\u0E31\u0E19", u"phan", u"パン"}; }

// The options act on a number word as on every other syllable: final ng as
// ン, no tone arrows, ーク/ープ for ーック/ーップ in the katakana; under the B
// type ɯ becomes ʉ and a final w the B final of ว.
void ApplyOptions(DigitReading& part, const ThaiOptions& opts) {
  if (opts.ngFinalAsN) ReplaceAll(part.katakana, u"ング", u"ン");
  if (opts.shortStopKana) {
    ReplaceAll(part.katakana, u"ーック", u"ーク");
    ReplaceAll(part.katakana, u"ーップ", u"ープ");
  }
  if (!opts.toneArrows)
    for (const TextView arrow : {TextView(u"_"), TextView(u"↘"), TextView(u"¯"), TextView(u"↗")})
      ReplaceAll(part.katakana, arrow, u"");
  if (opts.typeB) {
    ReplaceAll(part.phonetic, CodeToIpa(u"U", ThaiOptions{.typeB = false}), CodeToIpa(u"U", opts));
    if (!part.phonetic.empty() && part.phonetic.back() == u'w') {
      part.phonetic.pop_back();
      part.phonetic += FinalPhonetic(u"\u0E27", opts);
    }
  }
}

// The three cells joined part by part with one blank between neighbours;
// an empty part keeps its blanks.
class CellBuilder {
 public:
  explicit CellBuilder(const ThaiOptions& opts) : opts_(opts) {}

  void Add(DigitReading part) {
    ApplyOptions(part, opts_);
    if (!first_) {
      cells_.thai += u' ';
      cells_.phonetic += u' ';
      cells_.katakana += u' ';
    }
    first_ = false;
    cells_.thai += part.thai;
    cells_.phonetic += part.phonetic;
    cells_.katakana += part.katakana;
  }
  DigitReading Take() { return std::move(cells_); }

 private:
  const ThaiOptions& opts_;
  DigitReading cells_;
  bool first_ = true;
};

DigitReading Lone(char16_t d) { return ThaiDigitReading(false, false, false, true, d); }
DigitReading Upper(char16_t d) { return ThaiDigitReading(true, false, false, false, d); }
DigitReading Tens(char16_t d) { return ThaiDigitReading(true, true, true, false, d); }
DigitReading Units(char16_t d) { return ThaiDigitReading(false, false, true, false, d); }

}  // namespace

int DigitRunLength(TextView text, long p) {
  int n = 0;
  while (n < kMaxRun && IsThaiDigit(LetterAt(text, p + n))) ++n;
  return n;
}

DigitReading ThaiDigitReading(bool multiPlace, bool tensPlace, bool tailPlace, bool alone,
                              char16_t digit) {
  if (!IsThaiDigit(digit)) return {Text(1, digit), {}, {}};
  const ReadingRow& row = kDigits[static_cast<size_t>(digit - kZero)];
  switch (digit - kZero) {
    case 0:
      if (!alone) return {};
      return {Text(1, digit), Text(row.phonetic), Text(row.katakana)};
    case 1:
      if (multiPlace && tailPlace) return {};
      return ToReading(tailPlace ? kOneInUnits : row);
    case 2:
      return ToReading(tensPlace ? kTwoInTens : row);
    default:
      return ToReading(row);
  }
}

NumberReading ReadThaiNumber(TextView text, long p, const ThaiOptions& opts) {
  NumberReading result;
  result.length = DigitRunLength(text, p);
  const int n = result.length;
  if (n < 1 || n > 4) return result;  // runs of 5 to 7 digits are skipped without a row

  const auto d = [&](int k) { return LetterAt(text, p + k); };
  CellBuilder cells(opts);
  switch (n) {
    case 1:
      cells.Add(Lone(d(0)));
      break;
    case 2:
      cells.Add(Tens(d(0)));
      cells.Add(TensWord(opts));
      cells.Add(Units(d(1)));
      break;
    case 3:
      cells.Add(Upper(d(0)));
      cells.Add(HundredsWord(opts));
      if (d(1) != kZero) {
        cells.Add(Tens(d(1)));
        cells.Add(TensWord(opts));
      }
      cells.Add(Units(d(2)));
      break;
    case 4:
      cells.Add(Upper(d(0)));
      cells.Add(ThousandsWord());
      if (d(1) != kZero) {
        cells.Add(Upper(d(1)));
        cells.Add(HundredsWord(opts));
      }
      if (d(2) != kZero) {
        cells.Add(Tens(d(2)));
        cells.Add(TensWord(opts));
      }
      cells.Add(Units(d(3)));
      break;
  }
  result.hasRow = true;
  result.cells = cells.Take();
  return result;
}

}  // namespace quorvel
