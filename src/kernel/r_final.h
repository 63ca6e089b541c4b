// Fixed readings of a consonant followed by ร (rule 196): กร, ขร, จร ... ฮร.
#pragma once

#include "text/text.h"

namespace quorvel {

bool IsRFinalPair(char16_t c, char16_t f);  // f is ร and c one of the eleven letters
TextView RFinalPhonetic(char16_t c);
TextView RFinalKana(char16_t c);  // carries its own arrow, kept even without toneArrows

}  // namespace quorvel
