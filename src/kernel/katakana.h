// Katakana of one syllable from its nucleus key (onset code + vowel code) and
// final code. No tone arrow: the rule appends it.
#pragma once

#include "kernel/options.h"
#include "text/text.h"

namespace quorvel {

// KanaForSyllable(u"kaa", u"n") == u"ガーン"; (u"phaa", u"k") == u"パーック"
// (u"パーク" under shortStopKana). Reads ngFinalAsN and shortStopKana.
Text KanaForSyllable(TextView nucleus, TextView finalCode, const ThaiOptions& opts);

// The nucleus table entry alone (no ン prefix, no final); empty when unknown.
TextView NucleusKana(TextView nucleus);

}  // namespace quorvel
