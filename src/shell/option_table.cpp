/*
 * Holds the single table of options and finds rows in it. OptionTable hands out the whole array in
 * settings-file order, and ApplySettingsLines and FormatSettings walk it in that order. The three
 * OptionOf overloads search it front to back through Find and return the first row whose key or
 * member matches. When no row matches, they throw std::logic_error.
 */
#include "shell/option_table.h"

#include <stdexcept>

namespace quorvel {

namespace {

using enum OptionPage;

// clang-format off
constexpr OptionRow kOptions[] = {
    {u"N_Flg", true, u"ng音の末子音カナを「ン」にする", u"加えてng音の頭子音カナをガ行にします",
     "--no-n", false,
     "Final ng in katakana as ング, and ン before an initial ng (default: final ン)",
     Thai, &ThaiOptions::ngFinalAsN},
    {u"AO_Flg", true, u"語頭と語中のあ段とお段を長音にする", nullptr,
     "--ao", true,
     "lengthen a and o inside words (語頭と語中のあ段とお段を長音にする)",
     Japanese, nullptr, &JapaneseOptions::lengthenAO},
    {u"No_Arrow_Flg", false, u"カタカナ欄の声調矢印をとる", nullptr,
     "--no-arrow", false,
     "No tone arrows in the katakana",
     Thai, &ThaiOptions::toneArrows},
    {u"No_Bar_Flg", false, u"発音記号の中のアンダーバーをとる", nullptr,
     "--keep-bars", true,
     "Keep the \"_\" after lone consonants in the phonetic line (removed by default)",
     Thai, &ThaiOptions::keepUnderbars},
    {u"Yoko_Flg", true, u"発音記号のBタイプ（y→i, w→o, ɯ→ʉ）を用いる", nullptr,
     "--yoko", true,
     "B-type transcription (y->i, w->o, ɯ->ʉ) and the exception file special1B.txt",
     Thai, &ThaiOptions::typeB},
    {u"Tsu_Flg", true, u"末子音K,Pの促音節長母音のカタカナ表記で「ッ」をとる", nullptr,
     "--tsu", true,
     "Write ーック and ーップ as ーク and ープ",
     Thai, &ThaiOptions::shortStopKana},
    // Came later than the others and stays last, so that a file written
    // before it reads as off.
    {u"Official_Flg", true,
     u"音節の位置に応じた標準のタイ文字表記にする（有気音・長短母音・ん・っ）",
     u"タイ王立学術院の表記法のとおりに綴ります：語頭の k・t・p・ch を有気音（ค・ท・พ・ช）に、"
     u"g を語頭で ก・語中で ง に、語中の開音節の母音を長く・語末を短くし、「ん」「っ」の綴りを"
     u"次の音から決めます。長音化のオプションは不要になります",
     "--official", true,
     "spell by the place in the word, as Thai writes Japanese names (ค ท พ ช ก first, long "
     "vowels inside, short at the end, ん and っ from the next sound), and ask about the names "
     "of thai_spellings.txt too; --ao then has nothing to do",
     Japanese, nullptr, &JapaneseOptions::officialSpelling},
};
// clang-format on

}  // namespace

// A view over the static array, valid for the whole run of the program.
std::span<const OptionRow> OptionTable() { return kOptions; }

namespace {

// Linear search over a handful of rows. It throws rather than return a sentinel, because a missing
// row means a caller passed a key or member the table does not hold.
template <typename Matches>
const OptionRow& Find(Matches matches) {
  for (const OptionRow& row : kOptions)
    if (matches(row)) return row;
  throw std::logic_error("no such option in the option table");
}

}  // namespace

// An exact comparison with the row's key: "N_Flg" finds the first row, and a key in other letter
// case finds nothing and throws.
const OptionRow& OptionOf(TextView settingsKey) {
  return Find([&](const OptionRow& row) { return settingsKey == row.settingsKey; });
}
// Matches by member pointer: &ThaiOptions::toneArrows finds the No_Arrow_Flg row.
const OptionRow& OptionOf(bool ThaiOptions::*member) {
  return Find([&](const OptionRow& row) { return row.thai == member; });
}
// Matches by member pointer: &JapaneseOptions::officialSpelling finds Official_Flg, the last row.
const OptionRow& OptionOf(bool JapaneseOptions::*member) {
  return Find([&](const OptionRow& row) { return row.japanese == member; });
}

}  // namespace quorvel
