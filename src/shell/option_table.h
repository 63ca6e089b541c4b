// The one table of options. A row names, for one option, the key of the
// settings file, the caption of its check box, the command-line flag and the
// option member it sets. The settings file, the window's check boxes and both
// commands of quorvel-cli are driven by it, so an option is added or renamed
// here and nowhere else.
//
// A key, a box and a flag each have a sense: the value the member takes when
// the file says 1, the box is ticked, or the flag is given. "No_Arrow_Flg,1"
// and a tick in "カタカナ欄の声調矢印をとる" both mean toneArrows = false.
#pragma once

#include <span>

#include "japanese/japanese.h"
#include "kernel/options.h"
#include "text/text.h"

namespace quorvel {

// Which conversion an option acts on: the page its box stands on and the
// command its flag belongs to.
enum class OptionPage { Thai, Japanese };

// The options of both conversions, as the settings file and the window keep them.
struct ConversionOptions {
  ThaiOptions thai;
  JapaneseOptions japanese;
  friend bool operator==(const ConversionOptions&, const ConversionOptions&) = default;
};

struct OptionRow {
  const char16_t* settingsKey;  // "N_Flg": the key in Quorvel.rng
  bool keyOnMeans;              // the member's value when the file says 1
  const char16_t* caption;      // the check box; ticked means keyOnMeans too
  const char16_t* toolTip;      // or nullptr
  const char* flag;             // "--no-n": the command-line flag
  bool flagMeans;               // the member's value when the flag is given
  const char* help;             // the flag's help text
  OptionPage page;
  bool ThaiOptions::*thai = nullptr;          // the member, on the Thai page
  bool JapaneseOptions::*japanese = nullptr;  // or on the Japanese page

  bool& In(ConversionOptions& options) const {
    return thai ? options.thai.*thai : options.japanese.*japanese;
  }
  bool In(const ConversionOptions& options) const {
    return thai ? options.thai.*thai : options.japanese.*japanese;
  }
  // Whether the file's flag, or the check box, is on for these options.
  bool IsOn(const ConversionOptions& options) const { return In(options) == keyOnMeans; }
  void SetOn(ConversionOptions& options, bool on) const {
    In(options) = on ? keyOnMeans : !keyOnMeans;
  }
};

// Every option, in the order of the settings file.
std::span<const OptionRow> OptionTable();

// The row of an option, by its settings key or by the member it sets. The
// key must name a row (a wrong key is a fault of the caller, not of input).
const OptionRow& OptionOf(TextView settingsKey);
const OptionRow& OptionOf(bool ThaiOptions::*member);
const OptionRow& OptionOf(bool JapaneseOptions::*member);

}  // namespace quorvel
