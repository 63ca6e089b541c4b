// One Thai pronunciation conversion, from the input line to the five lines of
// the window.
#pragma once

#include "kernel/options.h"
#include "text/text.h"
#include "pipeline/line_joiners.h"
#include "pipeline/word_lists.h"
#include "text/trim.h"

namespace quorvel {

struct ThaiConversion {
  Text presegmented;  // 前処理
  Text syllables;     // syllable line, "_" between syllables
  Text phonetic;
  Text katakana;
  Text rules;
};

// Pre-segments, scans and joins. Without an exception file only the
// pre-segmented text is returned. Keeps no row longer than it can change, so
// a long text costs its output lines and not a row per syllable.
ThaiConversion ConvertThai(TextView input, const ThaiWordLists& lists, const ThaiOptions& opts);

// The same lines, each row of the syllable table handed to rows once it is
// final, in table order; no row is kept.
ThaiConversion ConvertThai(TextView input, const ThaiWordLists& lists, const ThaiOptions& opts,
                           RowSink& rows);

// The same lines, and in rows the syllable table they were joined from (empty
// without an exception file).
ThaiConversion ConvertThaiWithRows(TextView input, const ThaiWordLists& lists,
                                   const ThaiOptions& opts, SyllableTable& rows);

}  // namespace quorvel
