/*
 * Tests the settings defaults, the rules for reading one settings line, and the settings file as
 * it is saved and loaded. The SettingsFile fixture gives each test its own empty temporary folder
 * and writes raw bytes there under kSettingsFileName. Its Load starts from SetDefaults and lets
 * LoadSettings apply the file on top, so any key the file lacks or rejects keeps its default. Save
 * tests compare exact bytes: thirteen key lines in a fixed order, UTF-8, each ended by CRLF. The
 * last tests cover DataPaths and the system folder under XDG_CONFIG_HOME.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "text/text_file.h"
#include "shell/folders.h"
#include "shell/settings.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs and separate tests out of each other's
    // folders.
    folder_ = fs::temp_directory_path() /
              ("quorvel-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left by an earlier run that stopped before TearDown, so each test starts
    // from an empty folder.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The same file name that LoadSettings and SaveSettings use inside the folder they are given.
  fs::path File() const { return folder_ / kSettingsFileName; }
  void WriteBytes(const std::string& bytes) const {
    // Binary mode writes CR, LF and NUL bytes unchanged; the temporary stream closes at the end of
    // the statement, so the file is complete before the next load.
    std::ofstream(File(), std::ios::binary) << bytes;
  }
  std::string ReadBytes() const {
    std::ifstream in(File(), std::ios::binary);
    // Reads the whole file as raw bytes with no line-end translation; a missing file yields an
    // empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  Settings Load() const {
    // The load result is dropped here; tests that check the state call LoadSettings themselves.
    Settings s = SetDefaults();
    LoadSettings(folder_, s);
    return s;
  }

  fs::path folder_;
};

TEST(Settings, DefaultsAreTheFirstRun) {
  const Settings s = SetDefaults();
  // -100 is also what MainLeft and MainTop fall back to when a line's value is rejected in the
  // reading cases below.
  EXPECT_EQ(s.MainLeft, -100);
  EXPECT_EQ(s.MainTop, -100);
  EXPECT_EQ(s.SubFontSize, 12);
  EXPECT_EQ(s.IPAFont, u"Segoe UI");
  EXPECT_TRUE(s.FTK_Flg);
  EXPECT_TRUE(s.options.thai.ngFinalAsN);
  EXPECT_FALSE(s.options.japanese.lengthenAO);
  EXPECT_TRUE(s.options.thai.toneArrows);
  EXPECT_FALSE(s.options.thai.keepUnderbars);
  EXPECT_FALSE(s.options.thai.typeB);
  EXPECT_FALSE(s.options.thai.shortStopKana);
  EXPECT_FALSE(s.options.japanese.officialSpelling);
}

// The key must match exactly, case included. Only a line of exactly two fields counts, and the
// first such line wins. Blanks around fields are trimmed and surrounding quotes are stripped. An
// unquoted value with a blank in it counts as more than two fields, so "IPAFont,Segoe UI" is
// skipped. A missing key, or an empty list, gives empty text.
TEST(Settings, FindSettingTakesTheFirstTwoFieldLineWithTheExactKey) {
  const std::vector<Text> lines = {
      u"IPAFont,Segoe UI",           // three fields: ignored
      u"ipafont,\"lower case\"",     // other key
      u"IPAFont,\"Charis SIL\"",     // this one
      u"IPAFont,\"Doulos SIL\"",     // later: never reached
      u"MainLeft,5,6",               // three fields
      u"  MainTop , 7 ",             // blanks around fields
  };
  EXPECT_EQ(FindSetting(lines, u"IPAFont"), u"Charis SIL");
  EXPECT_EQ(FindSetting(lines, u"MainLeft"), u"");
  EXPECT_EQ(FindSetting(lines, u"MainTop"), u"7");
  EXPECT_EQ(FindSetting(lines, u"SubFontSize"), u"");
  EXPECT_EQ(FindSetting({}, u"MainLeft"), u"");
}

// One line of a settings file and the settings it leaves, starting from the
// defaults.
struct LineCase {
  // One settings line, fed alone to ApplySettingsLines.
  const char16_t* line;
  // Checks the fields that line should leave; a rejected value shows as the default.
  void (*expect)(const Settings&);
};

// Integers take an optional sign and ASCII digits only: fullwidth digits, trailing units, a lone
// sign, or anything outside int range are rejected. 2147483647 is kept and 99999999999 is dropped.
// SubFontSize must also be positive and below some bound between 40 and 99999999. The font name
// must be quoted and non-empty. A flag is true only for exactly "1"; any other non-empty value,
// such as "01", "2" or "yes", sets it false; an empty value leaves it alone. No_Bar_Flg is the
// inverse of keepUnderbars, and quotes are stripped, so "\"0\"" turns keepUnderbars on.
TEST(Settings, ReadingRulesForEachKindOfValue) {
  const LineCase cases[] = {
      {u"MainLeft,0", [](const Settings& s) { EXPECT_EQ(s.MainLeft, 0); }},
      {u"MainLeft,-5", [](const Settings& s) { EXPECT_EQ(s.MainLeft, -5); }},
      {u"MainLeft,+7", [](const Settings& s) { EXPECT_EQ(s.MainLeft, 7); }},
      {u"MainLeft,2147483647", [](const Settings& s) { EXPECT_EQ(s.MainLeft, 2147483647); }},
      {u"MainLeft,99999999999", [](const Settings& s) { EXPECT_EQ(s.MainLeft, -100); }},
      {u"MainLeft,-99999999999", [](const Settings& s) { EXPECT_EQ(s.MainLeft, -100); }},
      {u"MainTop,12px", [](const Settings& s) { EXPECT_EQ(s.MainTop, -100); }},
      {u"MainTop,-", [](const Settings& s) { EXPECT_EQ(s.MainTop, -100); }},
      {u"MainTop,１２", [](const Settings& s) { EXPECT_EQ(s.MainTop, -100); }},
      {u"SubFontSize,40", [](const Settings& s) { EXPECT_EQ(s.SubFontSize, 40); }},
      {u"SubFontSize,big", [](const Settings& s) { EXPECT_EQ(s.SubFontSize, 12); }},
      {u"SubFontSize,0", [](const Settings& s) { EXPECT_EQ(s.SubFontSize, 12); }},
      {u"SubFontSize,-3", [](const Settings& s) { EXPECT_EQ(s.SubFontSize, 12); }},
      {u"SubFontSize,99999999", [](const Settings& s) { EXPECT_EQ(s.SubFontSize, 12); }},
      {u"IPAFont,Segoe UI", [](const Settings& s) { EXPECT_EQ(s.IPAFont, u"Segoe UI"); }},
      {u"IPAFont,Charis SIL", [](const Settings& s) { EXPECT_EQ(s.IPAFont, u"Segoe UI"); }},
      {u"IPAFont,\"Charis SIL\"", [](const Settings& s) { EXPECT_EQ(s.IPAFont, u"Charis SIL"); }},
      {u"IPAFont,\"\"", [](const Settings& s) { EXPECT_EQ(s.IPAFont, u"Segoe UI"); }},
      {u"FTK_Flg,1", [](const Settings& s) { EXPECT_TRUE(s.FTK_Flg); }},
      {u"FTK_Flg,0", [](const Settings& s) { EXPECT_FALSE(s.FTK_Flg); }},
      {u"FTK_Flg,2", [](const Settings& s) { EXPECT_FALSE(s.FTK_Flg); }},
      {u"FTK_Flg,yes", [](const Settings& s) { EXPECT_FALSE(s.FTK_Flg); }},
      {u"FTK_Flg,", [](const Settings& s) { EXPECT_TRUE(s.FTK_Flg); }},
      {u"AO_Flg,1", [](const Settings& s) { EXPECT_TRUE(s.options.japanese.lengthenAO); }},
      {u"AO_Flg,01", [](const Settings& s) { EXPECT_FALSE(s.options.japanese.lengthenAO); }},
      {u"N_Flg,true", [](const Settings& s) { EXPECT_FALSE(s.options.thai.ngFinalAsN); }},
      {u"n_flg,0", [](const Settings& s) { EXPECT_TRUE(s.options.thai.ngFinalAsN); }},
      {u"No_Bar_Flg,\"0\"", [](const Settings& s) { EXPECT_TRUE(s.options.thai.keepUnderbars); }},
  };
  for (const LineCase& c : cases) {
    // Names the failing line in the test output.
    SCOPED_TRACE(TextToUtf8(c.line));
    Settings s = SetDefaults();
    // Fresh defaults for each case, so one case's line never carries into the next.
    ApplySettingsLines({c.line}, s);
    c.expect(s);
  }
}

TEST_F(SettingsFile, NoFileKeepsTheDefaults) {
  Settings s = SetDefaults();
  s.SubFontSize = 30;
  // A missing file reports Missing and leaves the caller's settings as they were, not reset to
  // defaults: 30 survives.
  EXPECT_EQ(LoadSettings(folder_, s).state, SettingsLoadState::Missing);
  EXPECT_EQ(s.SubFontSize, 30);
}

// Three flags are written inverted or renamed. No_Arrow_Flg is !toneArrows, so the default true is
// written as 0. No_Bar_Flg is !keepUnderbars, written as 1. Tsu_Flg is shortStopKana, so true is
// written as 1. Yoko_Flg is typeB. The font name is quoted and stored as UTF-8.
TEST_F(SettingsFile, SavedFileIsTheElevenLinesOfficialFlgAndToneColorFlgInUtf8WithCrLf) {
  Settings s = SetDefaults();
  s.MainLeft = 0;
  s.MainTop = 33;
  s.IPAFont = u"ＭＳ ゴシック";
  s.FTK_Flg = false;
  s.options.thai.shortStopKana = true;
  s.ToneColor_Flg = false;
  ASSERT_TRUE(SaveSettings(folder_, s));
  EXPECT_EQ(ReadBytes(),
            "MainLeft,0\r\nMainTop,33\r\nSubFontSize,12\r\nIPAFont,\"ＭＳ ゴシック\"\r\n"
            "FTK_Flg,0\r\nN_Flg,1\r\nAO_Flg,0\r\nNo_Arrow_Flg,0\r\nNo_Bar_Flg,1\r\n"
            "Yoko_Flg,0\r\nTsu_Flg,1\r\nOfficial_Flg,0\r\nToneColor_Flg,0\r\n");
}

// Official_Flg came after the eleven lines: a file written before it reads
// the option as off, and the Japanese steps get it with AO_Flg.
TEST_F(SettingsFile, OfficialFlgIsOffUnlessItsLineSaysOne) {
  const std::string eleven =
      "MainLeft,1\r\nMainTop,2\r\nSubFontSize,12\r\nIPAFont,\"Segoe UI\"\r\nFTK_Flg,1\r\n"
      "N_Flg,1\r\nAO_Flg,1\r\nNo_Arrow_Flg,0\r\nNo_Bar_Flg,1\r\nYoko_Flg,0\r\nTsu_Flg,0\r\n";
  WriteBytes(eleven);
  Settings s = Load();
  EXPECT_TRUE(s.options.japanese.lengthenAO);
  EXPECT_FALSE(s.options.japanese.officialSpelling);
  WriteBytes(eleven + "Official_Flg,1\r\n");
  s = Load();
  EXPECT_TRUE(s.options.japanese.officialSpelling);
  WriteBytes(eleven + "Official_Flg,yes\r\n");
  // A non-"1" value reads as false, the same as the value rules for every other flag.
  EXPECT_FALSE(Load().options.japanese.officialSpelling);
}

// ToneColor_Flg came after Official_Flg: a file written before it keeps the
// tone colours on; only its own line turns them off.
TEST_F(SettingsFile, ToneColorFlgIsOnUnlessItsLineSaysOtherwise) {
  const std::string twelve =
      "MainLeft,1\r\nMainTop,2\r\nSubFontSize,12\r\nIPAFont,\"Segoe UI\"\r\nFTK_Flg,1\r\n"
      "N_Flg,1\r\nAO_Flg,1\r\nNo_Arrow_Flg,0\r\nNo_Bar_Flg,1\r\nYoko_Flg,0\r\nTsu_Flg,0\r\n"
      "Official_Flg,1\r\n";
  WriteBytes(twelve);
  // With no ToneColor_Flg line, the default true stands.
  EXPECT_TRUE(Load().ToneColor_Flg);
  WriteBytes(twelve + "ToneColor_Flg,0\r\n");
  Settings s = Load();
  EXPECT_FALSE(s.ToneColor_Flg);
  // The appended line does not disturb the Official_Flg line read before it.
  EXPECT_TRUE(s.options.japanese.officialSpelling);
  WriteBytes(twelve + "ToneColor_Flg,1\r\n");
  EXPECT_TRUE(Load().ToneColor_Flg);
}

TEST_F(SettingsFile, RoundTripKeepsEverySetting) {
  // The settings start default-constructed rather than from SetDefaults, and every field is set,
  // so the equality check covers all of them.
  Settings s;
  s.MainLeft = -7;
  s.MainTop = 2000;
  s.SubFontSize = 40;
  // Quotes inside the name must be escaped and the comma kept inside the quoted field, or reading
  // would split the line into extra fields and drop it.
  s.IPAFont = u"Say \"Hi\", Font";  // quotes and a comma inside the name
  s.FTK_Flg = false;
  s.options.thai.ngFinalAsN = false;
  s.options.japanese.lengthenAO = true;
  s.options.thai.toneArrows = false;
  s.options.thai.keepUnderbars = true;
  s.options.thai.typeB = true;
  s.options.thai.shortStopKana = true;
  s.options.japanese.officialSpelling = true;
  s.ToneColor_Flg = false;
  ASSERT_TRUE(SaveSettings(folder_, s));
  EXPECT_EQ(Load(), s);

  // A 10000-character name is 10000 UTF-8 bytes, well under the size that makes a load Unreadable.
  s.IPAFont = Text(10000, u'W');
  ASSERT_TRUE(SaveSettings(folder_, s));
  EXPECT_EQ(Load(), s);
}

TEST_F(SettingsFile, LineBreaksInTheFontNameCannotSplitTheFile) {
  Settings s;
  // CR and LF are removed from the name on save. The embedded "FTK_Flg,0" therefore stays inside
  // the quoted value instead of becoming a line of its own, and FTK_Flg keeps its default of true.
  s.IPAFont = u"Bad\r\nFTK_Flg,0\nName";
  ASSERT_TRUE(SaveSettings(folder_, s));
  const Settings back = Load();
  EXPECT_EQ(back.IPAFont, u"BadFTK_Flg,0Name");
  EXPECT_TRUE(back.FTK_Flg);
}

TEST_F(SettingsFile, SaveReplacesTheWholeFile) {
  // Unknown lines and a 5000-byte line of junk must not survive a save; the file is written whole,
  // not merged.
  WriteBytes("My own note\r\nMainLeft,5\r\n" + std::string(5000, 'x') + "\r\n");
  ASSERT_TRUE(SaveSettings(folder_, SetDefaults()));
  const std::string bytes = ReadBytes();
  EXPECT_EQ(bytes.find("My own note"), std::string::npos);
  EXPECT_EQ(bytes,
            "MainLeft,-100\r\nMainTop,-100\r\nSubFontSize,12\r\nIPAFont,\"Segoe UI\"\r\n"
            "FTK_Flg,1\r\nN_Flg,1\r\nAO_Flg,0\r\nNo_Arrow_Flg,0\r\nNo_Bar_Flg,1\r\n"
            "Yoko_Flg,0\r\nTsu_Flg,0\r\nOfficial_Flg,0\r\nToneColor_Flg,1\r\n");
}

// Files written by hand or by other tools: any encoding the reading rules
// take, any line ends and order, other lines mixed in.
TEST_F(SettingsFile, ReadsEveryEncodingAndLineEnd) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // "IPAFont,"ＭＳ ゴシック"" in CP932, and with it the other lines in LF order.
  const std::string cp932Font = "IPAFont,\"\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e\"";
  // UTF-16LE by hand: the FF FE mark, then each code unit low byte first. The lines are split by
  // CRLF and then by a lone CR.
  std::string utf16 = "\xFF\xFE";
  for (char16_t c : Text(u"N_Flg,0\r\nIPAFont,\"ＭＳ ゴシック\"\rSubFontSize,20")) {
    utf16 += static_cast<char>(c & 0xFF);
    utf16 += static_cast<char>(c >> 8);
  }
  // Each case sets SubFontSize 20, N_Flg 0 and the font; MainLeft is absent and must stay -100.
  // The CP932 case has no byte-order mark, and the "remark line" is ignored as an unknown line.
  const Case cases[] = {
      {"CP932, LF", "SubFontSize,20\nN_Flg,0\n" + cp932Font + "\n"},
      {"UTF-8 with mark, CR", "\xEF\xBB\xBFSubFontSize,20\rremark line\r" + std::string(
                                  "IPAFont,\"ＭＳ ゴシック\"\rN_Flg,0")},
      {"UTF-16LE with mark, mixed", utf16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(c.bytes);
    const Settings s = Load();
    EXPECT_EQ(s.SubFontSize, 20);
    EXPECT_FALSE(s.options.thai.ngFinalAsN);
    EXPECT_EQ(s.IPAFont, u"ＭＳ ゴシック");
    EXPECT_EQ(s.MainLeft, -100);
  }
}

TEST_F(SettingsFile, TruncatedOrGarbageFilesNeverBreakReading) {
  // The cut-off last line is an unknown key with no value, so only the two whole lines apply.
  WriteBytes("MainLeft,5\r\nMainTop,6\r\nSubFontSi");
  Settings s = Load();
  EXPECT_EQ(s.MainLeft, 5);
  EXPECT_EQ(s.MainTop, 6);
  EXPECT_EQ(s.SubFontSize, 12);

  // A NUL ends the text.
  WriteBytes(std::string("MainLeft,5\r\n\0MainTop,6\r\n", 24));
  s = Load();
  EXPECT_EQ(s.MainLeft, 5);
  EXPECT_EQ(s.MainTop, -100);

  // A fixed seed makes the 64 KiB of noise the same on every run; the test asks only that loading
  // returns and leaves an absent key at its default.
  std::mt19937 random(7);
  std::string noise(64 * 1024, '\0');
  for (char& b : noise) b = static_cast<char>(random());
  WriteBytes(noise + "\r\nMainLeft,9\r\n");
  s = Load();  // garbage decodes to something; the line after it may or may not survive
  EXPECT_EQ(s.SubFontSize, 12);
}

TEST_F(SettingsFile, OversizedOrUnreadableFileKeepsTheDefaults) {
  // 2u << 20 is 2 MiB of blanks, past the size LoadSettings accepts. The whole file is then
  // refused, so even the valid first line is not applied.
  WriteBytes("MainLeft,5\r\n" + std::string(2u << 20, ' '));
  Settings s = SetDefaults();
  EXPECT_EQ(LoadSettings(folder_, s).state, SettingsLoadState::Unreadable);
  EXPECT_EQ(s, SetDefaults());

  fs::remove(File());
  // A folder in place of the file cannot be read as one; the error text must name the file.
  fs::create_directory(File());
  const SettingsLoadResult r = LoadSettings(folder_, s);
  EXPECT_EQ(r.state, SettingsLoadState::Unreadable);
  EXPECT_NE(r.error.find(kSettingsFileName), std::string::npos);
  EXPECT_EQ(s, SetDefaults());
}

TEST_F(SettingsFile, FailedSaveReportsAndLeavesNoStrayFile) {
  std::string error;
  // Saving into a folder that does not exist fails and fills in the error text.
  EXPECT_FALSE(SaveSettings(folder_ / "missing", SetDefaults(), &error));
  EXPECT_FALSE(error.empty());

  // The rename cannot replace a folder that holds a file: the old "file"
  // stays as it was and the temporary file is gone.
  fs::create_directory(File());
  std::ofstream(File() / "keep") << "x";
  EXPECT_FALSE(SaveSettings(folder_, SetDefaults(), &error));
  EXPECT_TRUE(fs::exists(File() / "keep"));
  // Only the folder standing in for the file remains, so no temporary file is left behind.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder_)) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(Settings, DataPathsLieUnderTheInstallFolder) {
  // The paths are joined from the install folder alone; none of them need to exist.
  const DataPaths p = BuildDataPaths("/opt/q");
  EXPECT_EQ(p.tdataFolder, fs::path("/opt/q/tdata"));
  EXPECT_EQ(p.japanese.kanaRome, fs::path("/opt/q/jdata/kana_rome.txt"));
  EXPECT_EQ(p.japanese.nSpecial, fs::path("/opt/q/jdata/n_special.txt"));
  EXPECT_EQ(p.readme, fs::path("/opt/q/Readme.txt"));
}

TEST(Folders, SystemFolderFollowsXdgConfigHomeAndIsCreatedWithParents) {
  const fs::path base = fs::temp_directory_path() / ("quorvel-folders-" + std::to_string(::getpid()));
  fs::remove_all(base);
  // The value is copied, because the pointer getenv returns may not stay valid after setenv
  // changes the variable.
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", base.c_str(), 1);
  const fs::path sys = SystemFolderPath();
  // A fixed three-level path under XDG_CONFIG_HOME.
  EXPECT_EQ(sys, base / "Brenholt" / "Quorvel" / "Sys");
  EXPECT_TRUE(CreateSystemFolder(sys));
  EXPECT_TRUE(fs::is_directory(sys));
  // Creating a folder that already exists still counts as success.
  EXPECT_TRUE(CreateSystemFolder(sys));  // already there

  // A file where a parent folder should be: the folder cannot be made.
  fs::remove_all(base);
  // base becomes a regular file, so no folder can be created beneath it.
  std::ofstream(base) << "not a folder";
  std::string error;
  EXPECT_FALSE(CreateSystemFolder(SystemFolderPath(), &error));
  EXPECT_FALSE(error.empty());
  fs::remove_all(base);

  ::setenv("XDG_CONFIG_HOME", "relative/path", 1);  // ignored: not absolute
  EXPECT_TRUE(SystemFolderPath().is_absolute());
  // Restores the variable the way it was, set or unset, so later tests see the environment
  // unchanged.
  if (old)
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace quorvel
