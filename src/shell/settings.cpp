#include "shell/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>

#include "text/comma_text.h"
#include "text/text_file.h"

namespace quorvel {

namespace {

// A settings file larger than this was not written by us; reading it would
// only cost time, so it is treated as unreadable and the defaults stand.
constexpr std::uintmax_t kMaxSettingsBytes = 1u << 20;

// Sizes outside this range make no usable copy (a zero or negative size, or
// one that overflows the half-points of rich text); they count as no number.
constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 1638;

struct IntKey {
  const char16_t* key;
  int Settings::*member;
  int fallback;
  int min, max;
};

// The lines of the file, in the order they are written: the numbers, then
// IPAFont, then FTK_Flg, then the options in the order of the option table.
constexpr IntKey kIntKeys[] = {
    {u"MainLeft", &Settings::MainLeft, kNoSavedPlace, INT_MIN, INT_MAX},
    {u"MainTop", &Settings::MainTop, kNoSavedPlace, INT_MIN, INT_MAX},
    {u"SubFontSize", &Settings::SubFontSize, kDefaultSubFontSize, kMinFontSize, kMaxFontSize},
};
constexpr char16_t kFontKey[] = u"IPAFont";
constexpr char16_t kFirstTabKey[] = u"FTK_Flg";
constexpr char16_t kToneColorKey[] = u"ToneColor_Flg";  // last: it came after the options

// Reads a flag: on exactly for "1"; an empty or missing value keeps it.
void ApplyFlag(const std::vector<Text>& lines, TextView key, auto&& set) {
  const Text v = FindSetting(lines, key);
  if (!v.empty()) set(v == u"1");
}

Text FlagLine(TextView key, bool on) { return Text(key) + (on ? u",1\r\n" : u",0\r\n"); }

Text Ascii(std::string_view s) { return Text(s.begin(), s.end()); }

// The font name as one quoted comma-text field: inner quotes doubled, and
// line breaks and other control characters dropped so the line stays one line.
Text QuoteField(TextView value) {
  Text out = u"\"";
  for (char16_t c : value) {
    if (c < 0x20) continue;
    if (c == u'"') out.push_back(u'"');
    out.push_back(c);
  }
  out.push_back(u'"');
  return out;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Neither the standard library nor the Qt-free layer has an atomic file
// replacement, so it is written here: a temporary file in the same folder,
// flushed to disk, then renamed over the target. A crash or a full disk leaves
// the old file whole.
bool ReplaceFileAtomically(const std::filesystem::path& target, const std::string& bytes,
                           std::string& error) {
  std::string tmp = target.string() + ".XXXXXX";
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    error = target.string() + ": " + std::strerror(errno);
    return false;
  }
  auto fail = [&](int err) {
    error = target.string() + ": " + std::strerror(err);
    ::unlink(tmp.c_str());
    return false;
  };
  if (::fchmod(fd, 0644) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    return fail(err);
  }
  if (::close(fd) != 0) return fail(errno);
  if (::rename(tmp.c_str(), target.c_str()) != 0) return fail(errno);
  // Make the rename itself durable; failing here loses nothing already written.
  const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace

Settings SetDefaults() { return Settings{}; }

DataPaths BuildDataPaths(const std::filesystem::path& installFolder) {
  DataPaths paths;
  paths.installFolder = installFolder;
  paths.tdataFolder = installFolder / "tdata";
  paths.japanese = JapaneseFiles::InFolder(installFolder / "jdata");
  paths.readme = installFolder / "Readme.txt";
  return paths;
}

bool ParseDecimalInt(TextView text, int& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  if (i == text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) v = -v;
  if (v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

int FontSizeOrDefault(TextView text) {
  int n = 0;
  return (ParseDecimalInt(text, n) && n >= kMinFontSize && n <= kMaxFontSize) ? n
                                                                             : kDefaultSubFontSize;
}

Text FindSetting(const std::vector<Text>& lines, TextView key) {
  for (const Text& line : lines) {
    // A line that does not contain the key cannot hold it: skip it unsplit.
    if (line.find(key) == Text::npos) continue;
    const auto fields = SplitCommaText(line);
    if (fields.size() == 2 && fields[0] == key) return fields[1];
  }
  return {};
}

void ApplySettingsLines(const std::vector<Text>& lines, Settings& settings) {
  for (const IntKey& k : kIntKeys) {
    const Text v = FindSetting(lines, k.key);
    if (v.empty()) continue;
    int n = 0;
    settings.*k.member = (ParseDecimalInt(v, n) && n >= k.min && n <= k.max) ? n : k.fallback;
  }
  if (Text v = FindSetting(lines, kFontKey); !v.empty()) settings.IPAFont = std::move(v);
  ApplyFlag(lines, kFirstTabKey, [&](bool on) { settings.FTK_Flg = on; });
  for (const OptionRow& row : OptionTable())
    ApplyFlag(lines, row.settingsKey, [&](bool on) { row.SetOn(settings.options, on); });
  ApplyFlag(lines, kToneColorKey, [&](bool on) { settings.ToneColor_Flg = on; });
}

SettingsLoadResult LoadSettings(const std::filesystem::path& systemFolder, Settings& settings) {
  SettingsLoadResult result;
  const auto path = systemFolder / kSettingsFileName;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxSettingsBytes) {
    result.state = SettingsLoadState::Unreadable;
    result.error = path.string() + ": too large for a settings file";
    return result;
  }
  FileText file = ReadTextFile(path);
  switch (file.state) {
    case FileState::Missing:
      result.state = SettingsLoadState::Missing;
      return result;
    case FileState::Unreadable:
      result.state = SettingsLoadState::Unreadable;
      result.error = std::move(file.error);
      return result;
    case FileState::Ok:
      break;
  }
  ApplySettingsLines(SplitLines(file.text), settings);
  result.state = SettingsLoadState::Loaded;
  return result;
}

Text FormatSettings(const Settings& settings) {
  Text out;
  for (const IntKey& k : kIntKeys)
    out += k.key + (u"," + Ascii(std::to_string(settings.*k.member))) + u"\r\n";
  out += kFontKey + (u"," + QuoteField(settings.IPAFont)) + u"\r\n";
  out += FlagLine(kFirstTabKey, settings.FTK_Flg);
  for (const OptionRow& row : OptionTable())
    out += FlagLine(row.settingsKey, row.IsOn(settings.options));
  out += FlagLine(kToneColorKey, settings.ToneColor_Flg);
  return out;
}

bool SaveSettings(const std::filesystem::path& systemFolder, const Settings& settings,
                  std::string* error) {
  std::string err;
  const bool ok = ReplaceFileAtomically(systemFolder / kSettingsFileName,
                                        TextToUtf8(FormatSettings(settings)), err);
  if (error) *error = err;
  return ok;
}

}  // namespace quorvel
