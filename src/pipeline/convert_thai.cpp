#include "pipeline/convert_thai.h"

#include "scanner/scanner.h"

namespace quorvel {

ThaiConversion ConvertThai(TextView input, const ThaiWordLists& lists, const ThaiOptions& opts,
                           SyllableTable* rowsOut) {
  ThaiConversion result;
  result.presegmented = PreSegment(input, lists);
  if (!lists.exceptionPresent) {
    if (rowsOut != nullptr) *rowsOut = SyllableTable();
    return result;
  }

  SyllableTable table;
  ScanSyllables(result.presegmented, lists.exceptions, opts, table);
  result.syllables = JoinColumn(table, Column::Thai, u"_");
  result.phonetic = JoinColumn(table, Column::Phonetic, u"_");
  if (opts.No_Bar_Flg) result.phonetic = StripUnderbars(result.phonetic);
  result.katakana = JoinColumn(table, Column::Katakana, u"");
  result.rules = JoinRuleNumbers(table);
  if (rowsOut != nullptr) *rowsOut = std::move(table);
  return result;
}

Text TrimControlAndBlanks(TextView text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && text[begin] <= 0x0020) ++begin;
  while (end > begin && text[end - 1] <= 0x0020) --end;
  return Text(text.substr(begin, end - begin));
}

}  // namespace quorvel
