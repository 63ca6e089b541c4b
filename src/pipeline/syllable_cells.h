// The syllables of a conversion one by one, each with its own readings: the
// cells of the window's syllable view and of the command line's cells and
// TSV output. Made from the rows of the syllable table, the same rows the five
// lines are joined from.
//
// A row of the spelling rules is one cell. A listed word (rule 500) is one
// cell per blank-separated syllable of its phonetic and katakana, its letters
// divided among them (pipeline/listed_word_division.h); a number read out
// (rule 800) stays one cell with its whole reading; ๆ (rule 400) repeats the
// cells of the row it copies under its own number.
//
// The options act through the rows: typeB, toneArrows, ngFinalAsN and
// shortStopKana are already in their readings. keepUnderbars has no effect
// here: the "_" it keeps is the tie the phonetic line puts after a lone
// consonant, and a cell stands alone.
#pragma once

#include <span>
#include <vector>

#include "rules/syllable_table.h"
#include "text/text.h"

namespace quorvel {

struct SyllableCell {
  Text thai;  // its letters; empty for a linking syllable
  Text phonetic;
  Text katakana;
  int rule = 0;
  // A linking syllable: the letter it shares with the syllable before it (the
  // ท of วิท-ทะ-ยา), to show in its place.
  Text sharedLetter;
  bool listed = false;  // read from the exception list (rule 500, or ๆ after one)
};

// The cells of rows, in order. The cells' Thai joined is the rows' Thai
// joined; their phonetic and katakana are the rows' divided at the blanks of
// listed words. A listed word whose phonetic and katakana have different
// numbers of syllables, or whose letters cannot be divided, stays one cell.
std::vector<SyllableCell> SyllableCells(std::span<const SyllableRow> rows);

// The blank-separated pieces of a reading, empty pieces left out.
std::vector<TextView> SplitAtBlanks(TextView text);

}  // namespace quorvel
