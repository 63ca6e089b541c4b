#pragma once

#include "kernel/options.h"
#include "text/text.h"
#include "rules/syllable_table.h"
#include "scanner/exception_match.h"

namespace quorvel {

// Walks the pre-segmented text and appends one row per syllable or
// passed-through character to table.
void ScanSyllables(TextView text, const ExceptionList& exceptions, const ThaiOptions& opts,
                   SyllableTable& table);

}  // namespace quorvel
