// Tone computation and the two visible tone signs.
#pragma once

#include "kernel/options.h"
#include "text/text.h"

namespace quorvel {

// Tone numbers: 1 mid, 2 low, 3 falling, 4 high, 5 rising, 0 undetermined.
// kind: 0 live, 1 dead short, 2 dead long. initial: one or two letters.
int ComputeTone(TextView initial, int mark, int kind, const ClassCarry& carry);

struct ToneSign {
  TextView diacritic;  // combining mark for the phonetic text
  TextView arrow;      // "_" "↘" "¯" "↗" for the katakana text; empty without toneArrows
};
ToneSign ToneSigns(int tone, const ThaiOptions& opts);

// The tone a syllable of phonetic text shows: the tone of its first tone
// diacritic, 1 (mid) for a reading with none, 0 for text that is no reading
// (no Latin or IPA letter: a digit, a sign passed through).
//   ToneOfPhonetic(u"khráp") == 4;  ToneOfPhonetic(u"maa") == 1;  ToneOfPhonetic(u",") == 0
int ToneOfPhonetic(TextView phonetic);

}  // namespace quorvel
