// The ASCII phonetic code the rules write vowels, glottal stop, length and tone
// in, and its IPA rendering.
#pragma once

#include "kernel/options.h"
#include "text/text.h"

namespace quorvel {

// E ɛ, O ɔ, U ɯ (ʉ under typeB), W ə, ? ʔ, : ː, 2..5 tone diacritics;
// anything else empty. Only the first character of the token is looked at.
TextView CodeToIpa(TextView token, const ThaiOptions& opts);

}  // namespace quorvel
