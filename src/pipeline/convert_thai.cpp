#include "pipeline/convert_thai.h"

#include <utility>

#include "scanner/scanner.h"

namespace quorvel {

namespace {

// The syllable, phonetic, katakana and rule lines, joined as the rows come.
class ConversionLines final : public RowSink {
 public:
  // Room for the lines of a text of that many letters, so that they are not
  // copied as they grow: a syllable of three letters or so takes its letters
  // and a blank in the Thai line, a rule number and a blank in the rule line,
  // and in running text up to five or six letters in the phonetic and
  // katakana lines. Room that is not written costs no memory.
  // rows, when given, is handed each row too.
  explicit ConversionLines(size_t letters, RowSink* rows = nullptr) : rows_(rows) {
    thai_.Reserve(letters + letters / 2);
    phonetic_.Reserve(2 * letters);
    katakana_.Reserve(2 * letters);
    rules_.Reserve(letters + letters / 2);
  }
  void Take(const SyllableRow& row) override {
    thai_.Take(row);
    phonetic_.Take(row);
    katakana_.Take(row);
    rules_.Take(row);
    if (rows_ != nullptr) rows_->Take(row);
  }
  void Finish(ThaiConversion& result, const ThaiOptions& opts) {
    result.syllables = thai_.Finish();
    result.phonetic = phonetic_.Finish();
    if (!opts.keepUnderbars) result.phonetic = StripUnderbars(std::move(result.phonetic));
    result.katakana = katakana_.Finish();
    result.rules = rules_.Finish();
  }

 private:
  ColumnJoiner thai_{Column::Thai, u"_"};
  ColumnJoiner phonetic_{Column::Phonetic, u"_"};
  ColumnJoiner katakana_{Column::Katakana, u""};
  RuleJoiner rules_;
  RowSink* rows_ = nullptr;
};

ThaiConversion Convert(TextView input, const ThaiWordLists& lists, const ThaiOptions& opts,
                       RowSink* rows) {
  ThaiConversion result;
  result.presegmented = lists.PreSegment(input);
  if (!lists.ExceptionPresent()) return result;
  ConversionLines lines(result.presegmented.size(), rows);
  // Only the lines are wanted: no row is kept longer than it can change.
  SyllableTable table(lines);
  ScanSyllables(result.presegmented, lists.Exceptions(), opts, table);
  table.Finish();
  lines.Finish(result, opts);
  return result;
}

}  // namespace

ThaiConversion ConvertThai(TextView input, const ThaiWordLists& lists, const ThaiOptions& opts) {
  return Convert(input, lists, opts, nullptr);
}

ThaiConversion ConvertThai(TextView input, const ThaiWordLists& lists, const ThaiOptions& opts,
                           RowSink& rows) {
  return Convert(input, lists, opts, &rows);
}

ThaiConversion ConvertThaiWithRows(TextView input, const ThaiWordLists& lists,
                                   const ThaiOptions& opts, SyllableTable& rows) {
  rows = SyllableTable();
  ThaiConversion result;
  result.presegmented = lists.PreSegment(input);
  if (!lists.ExceptionPresent()) return result;
  ScanSyllables(result.presegmented, lists.Exceptions(), opts, rows);
  ConversionLines lines(result.presegmented.size());
  for (const SyllableRow& row : rows.Rows()) lines.Take(row);
  lines.Finish(result, opts);
  return result;
}

}  // namespace quorvel
