// The settings file "Quorvel.rng": window place, copy font and the option
// flags, kept from one run to the next. No Qt here: the window holds one
// Settings value and hands it to these functions.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "japanese/japanese.h"
#include "shell/option_table.h"
#include "text/text.h"

namespace quorvel {

inline constexpr char kSettingsFileName[] = "Quorvel.rng";

// Fonts the window sets on its fields whatever the settings say.
inline constexpr char16_t kThaiFontName[] = u"Tahoma";
inline constexpr char16_t kJapaneseFontName[] = u"メイリオ";

inline constexpr int kNoSavedPlace = -100;     // MainLeft/MainTop default and fallback
inline constexpr int kDefaultSubFontSize = 12;  // SubFontSize default and fallback

struct Settings {
  int MainLeft = kNoSavedPlace;  // negative: no saved place, the window is centred
  int MainTop = kNoSavedPlace;
  int SubFontSize = kDefaultSubFontSize;  // points of the rich-text copy
  Text IPAFont = u"Segoe UI";
  bool FTK_Flg = true;  // open on the first tab
  ConversionOptions options;  // the option check boxes (shell/option_table.h)
  // Display only, no conversion option: the syllable view colours each
  // phonetic by its tone. Its line comes after every option's line, so a file
  // written before it reads as on.
  bool ToneColor_Flg = true;

  friend bool operator==(const Settings&, const Settings&) = default;
};

// The data files under the install folder, built once when the window is made.
struct DataPaths {
  std::filesystem::path installFolder;
  std::filesystem::path tdataFolder;  // special2.txt, special1A.txt, special1B.txt
  JapaneseFiles japanese;             // jdata/kana_rome.txt ...
  std::filesystem::path readme;       // Readme.txt
};

// Every setting at its default.
Settings SetDefaults();
DataPaths BuildDataPaths(const std::filesystem::path& installFolder);

// The value of the first line that splits (comma-text rules) into exactly two
// fields whose first equals key, case-sensitively; empty when there is none.
//   FindSetting({u"IPAFont,Segoe UI", u"IPAFont,\"Charis SIL\""}, u"IPAFont") == u"Charis SIL"
Text FindSetting(const std::vector<Text>& lines, TextView key);

// Overrides settings with what the lines hold: an empty or missing value
// keeps the setting; a number that is not a decimal int gives -100 (place) or
// 12 (size); a flag is on exactly for "1".
void ApplySettingsLines(const std::vector<Text>& lines, Settings& settings);

enum class SettingsLoadState { Loaded, Missing, Unreadable };
struct SettingsLoadResult {
  SettingsLoadState state = SettingsLoadState::Missing;
  std::string error;  // Unreadable: what went wrong, naming the file
};

// Reads systemFolder/Quorvel.rng (byte-order mark, else UTF-8, else CP932) into
// settings. Missing or unreadable: settings stay as they are.
SettingsLoadResult LoadSettings(const std::filesystem::path& systemFolder, Settings& settings);

// The eleven lines in their fixed order, then Official_Flg and ToneColor_Flg,
// each ended by CR LF. The window puts its place now into MainLeft/MainTop and whether the first
// tab is active now into FTK_Flg before saving.
Text FormatSettings(const Settings& settings);

// Writes the file anew as UTF-8 without a mark, through a temporary file
// renamed over the old one, so the old file stays whole when writing fails.
// Returns false (with error set) on failure; nothing is thrown.
bool SaveSettings(const std::filesystem::path& systemFolder, const Settings& settings,
                  std::string* error = nullptr);

// A decimal int: optional sign and digits only, within int's range.
bool ParseDecimalInt(TextView text, int& value);

// A copy size as typed or read: a decimal integer from 1 to 1638 points, else
// 12. Zero, negative and larger sizes make no usable rich text.
int FontSizeOrDefault(TextView text);

}  // namespace quorvel
