// The syllable cells of a Thai conversion on the command line: as the "cells"
// of a JSON object, and as the lines of --format tsv.
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <span>

#include "pipeline/syllable_cells.h"

namespace quorvel::cli {

// [{"thai", "phonetic", "katakana", "rule"}, ...], one per cell.
nlohmann::ordered_json CellsJson(std::span<const SyllableCell> cells);

// One line per cell: input number, Thai, phonetic, katakana, rule, separated by
// tabs. A tab, line break or backslash inside a field is written \t, \n, \r
// or \\, so that every cell stays one line of five fields.
void PrintCellsTsv(long inputNumber, std::span<const SyllableCell> cells, std::ostream& out);

}  // namespace quorvel::cli
