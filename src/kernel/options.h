// Options of a Thai conversion and the class carry of one scan. Nothing here
// is global: every conversion gets its own copy.
#pragma once

namespace quorvel {

// What the option check boxes choose for a Thai conversion. The defaults are
// those of a first start. The settings file, the check boxes and the command
// line all reach these through the one option table (shell/option_table.h).
struct ThaiOptions {
  bool ngFinalAsN = true;      // final ng as ン, and no ン before an initial ng
  bool toneArrows = true;      // tone arrows in the katakana
  bool keepUnderbars = false;  // keep the "_" after lone consonants in the phonetic line
  bool typeB = false;          // B-type phonetics (y->i, w->o, ɯ->ʉ) and special1B.txt
  bool shortStopKana = false;  // ーック/ーップ written ーク/ープ
  friend bool operator==(const ThaiOptions&, const ThaiOptions&) = default;
};

// A lone high- or mid-class consonant passes its class on to the next
// sonorant initial. Set by lone-consonant rows, read by ComputeTone,
// cleared by the scanner.
struct ClassCarry {
  bool HighClassCarry = false;
  bool MidClassCarry = false;
  void Clear() { HighClassCarry = MidClassCarry = false; }
};

}  // namespace quorvel
