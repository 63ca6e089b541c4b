// Tone computation and the two visible tone signs.
#pragma once

#include "kernel/options.h"
#include "kernel/thai_letters.h"
#include "text/text.h"

namespace quorvel {

// The five tones, numbered as the tone tables count them; Undetermined where
// the spelling gives none (a low-class initial with ๊).
enum class Tone : int { Undetermined = 0, Mid = 1, Low = 2, Falling = 3, High = 4, Rising = 5 };

// Live syllables end in a long vowel or a sonorant; dead ones in a short
// vowel or a stop, and take their tone by vowel length.
enum class SyllableKind : int { Live = 0, DeadShort = 1, DeadLong = 2 };

// initial: one or two letters. mark: the written tone mark (dead syllables
// ignore it).
Tone ComputeTone(TextView initial, ToneMark mark, SyllableKind kind, const ClassCarry& carry);

struct ToneSign {
  TextView diacritic;  // combining mark for the phonetic text
  TextView arrow;      // "_" "↘" "¯" "↗" for the katakana text; empty without toneArrows
};
ToneSign ToneSigns(Tone tone, const ThaiOptions& opts);

// The tone a syllable of phonetic text shows: the tone of its first tone
// diacritic, 1 (mid) for a reading with none, 0 for text that is no reading
// (no Latin or IPA letter: a digit, a sign passed through).
//   ToneOfPhonetic(u"khráp") == 4;  ToneOfPhonetic(u"maa") == 1;  ToneOfPhonetic(u",") == 0
int ToneOfPhonetic(TextView phonetic);

}  // namespace quorvel
