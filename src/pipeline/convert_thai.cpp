// placeholder
#include "pipeline/convert_thai.h"
namespace quorvel {
ThaiConversion ConvertThai(TextView input, const ThaiWordLists&, const ThaiOptions&, SyllableTable*) {
  ThaiConversion r; r.presegmented = Text(input); return r;
}
Text TrimControlAndBlanks(TextView t) { return Text(t); }
}  // namespace quorvel
