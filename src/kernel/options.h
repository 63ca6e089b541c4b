// Option flags of a Thai conversion and the class carry of one scan.
// Nothing here is global: every conversion gets its own copy.
#pragma once

namespace quorvel {

// The option check boxes that act on a Thai conversion. Defaults are the
// settings file's defaults.
struct ThaiOptions {
  bool N_Flg = true;          // final ng as ン, no ン before an initial ng
  bool No_Arrow_Flg = false;  // no tone arrows in katakana
  bool No_Bar_Flg = true;     // no "_" in the phonetic line
  bool Yoko_Flg = false;      // B-type phonetics (y->i, w->o, ɯ->ʉ), special1B.txt
  bool Tsu_Flg = false;       // ーック/ーップ written ーク/ープ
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
