// The settings file "Quorvel.rng" with any content: reading it must give
// usable settings, and saving them must give a file that reads back the same.
//
// Input: the bytes of the file.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "text/text_file.h"
#include "shell/settings.h"

namespace quorvel::fuzz {
namespace {

// What a saved font name reads back as: the file is UTF-8 (a lone surrogate
// becomes U+FFFD) and holds no control characters; an empty name keeps the
// default.
Text FontAfterSaving(TextView font) {
  Text kept;
  for (char16_t c : Utf8ToText(TextToUtf8(font)))
    if (c >= 0x20) kept.push_back(c);
  return kept.empty() ? SetDefaults().IPAFont : kept;
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path& folder = ScratchFolder::Path();
  WriteBytes(folder / kSettingsFileName, bytes);

  Settings loaded = SetDefaults();
  const SettingsLoadResult result = LoadSettings(folder, loaded);
  QUORVEL_FUZZ_CHECK(result.state == SettingsLoadState::Loaded);

  // The file read through its lines gives the same settings.
  const std::vector<Text> lines = SplitLines(DecodeTextBytes(bytes));
  Settings fromLines = SetDefaults();
  ApplySettingsLines(lines, fromLines);
  QUORVEL_FUZZ_CHECK(fromLines == loaded);
  for (const char16_t* key : {u"MainLeft", u"IPAFont", u"FTK_Flg", u""})
    FindSetting(lines, key);

  // Whatever was read is a size the copy can use.
  QUORVEL_FUZZ_CHECK(loaded.SubFontSize == FontSizeOrDefault(
                                               Utf8ToText(std::to_string(loaded.SubFontSize))));

  // Saved and read again, every setting comes back.
  std::string error;
  QUORVEL_FUZZ_CHECK(SaveSettings(folder, loaded, &error));
  Settings again = SetDefaults();
  QUORVEL_FUZZ_CHECK(LoadSettings(folder, again).state == SettingsLoadState::Loaded);
  Settings expected = loaded;
  expected.IPAFont = FontAfterSaving(loaded.IPAFont);
  QUORVEL_FUZZ_CHECK(again == expected);
  return 0;
}
