/*
 * Cuts a line into fields in one left-to-right pass: each field is a quoted run or a bare run up
 * to a blank or comma, and the blanks and one comma after it are then skipped.
 */
#include "text/comma_text.h"

namespace quorvel {

namespace {
bool IsBlank(char16_t c) { return c >= 0x0001 && c <= 0x0020; }
}  // namespace

std::vector<Text> SplitCommaText(TextView line) {
  std::vector<Text> fields;
  const size_t n = line.size();
  size_t i = 0;
  while (i < n && IsBlank(line[i])) ++i;
  while (i < n) {
    Text field;
    if (line[i] == u'"') {
      ++i;
      while (i < n) {
        if (line[i] == u'"') {
          // Inside quotes a doubled quote stands for one quote; a single quote closes the field,
          // and an unclosed quote takes the rest of the line.
          if (i + 1 < n && line[i + 1] == u'"') {
            field.push_back(u'"');
            i += 2;
            continue;
          }
          ++i;  // the closing quote
          break;
        }
        field.push_back(line[i++]);
      }
    } else {
      const size_t start = i;
      while (i < n && !IsBlank(line[i]) && line[i] != u',') ++i;
      field.assign(line.substr(start, i - start));
    }
    fields.push_back(std::move(field));
    while (i < n && IsBlank(line[i])) ++i;
    if (i < n && line[i] == u',') {
      // Without this a comma at the very end would end the loop with no field after it.
      if (i + 1 == n) fields.emplace_back();
      ++i;
      while (i < n && IsBlank(line[i])) ++i;
    }
  }
  return fields;
}

}  // namespace quorvel
