// The syllable cells of a Thai conversion on the command line: as the "cells"
// of a JSON object, and as the lines of --format tsv, appended to the output.
#pragma once

#include <span>
#include <string>

#include "pipeline/syllable_cells.h"

namespace quorvel::cli {

// [{"thai", "phonetic", "katakana", "rule"}, ...], one per cell, written as
// nlohmann's dump writes such an array.
void AppendCellsJson(std::span<const SyllableCell> cells, std::string& out);

// One line per cell: input number, Thai, phonetic, katakana, rule, separated by
// tabs. A tab, line break or backslash inside a field is written \t, \n, \r
// or \\, so that every cell stays one line of five fields.
void AppendCellsTsv(long inputNumber, std::span<const SyllableCell> cells, std::string& out);

}  // namespace quorvel::cli
