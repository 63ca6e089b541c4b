// One Thai pronunciation conversion, from the input line to the five lines of
// the window.
#pragma once

#include "kernel/options.h"
#include "kernel/text.h"
#include "pipeline/syllable_table.h"
#include "pipeline/word_lists.h"

namespace quorvel {

struct ThaiConversion {
  Text presegmented;  // 前処理
  Text syllables;     // syllable line, "_" between syllables
  Text phonetic;
  Text katakana;
  Text rules;
};

// Pre-segments, scans and joins. Without an exception file only the
// pre-segmented text is returned. rowsOut, when given, receives the table.
ThaiConversion ConvertThai(TextView input, const ThaiWordLists& lists, const ThaiOptions& opts,
                           SyllableTable* rowsOut = nullptr);

// Removes leading and trailing characters of code U+0020 or less.
Text TrimControlAndBlanks(TextView text);

}  // namespace quorvel
