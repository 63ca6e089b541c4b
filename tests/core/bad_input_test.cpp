// What the program does with the input users really give it: word lists and
// tables edited by hand and saved in any encoding, files that exist but cannot
// be read, huge files and lines, text that is not UTF-8 on the command line,
// and a disk that fills up while the settings are saved. None of it may crash,
// hang or lose data; what cannot be used is named in a message.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "japanese/japanese.h"
#include "pipeline/convert_thai.h"
#include "text/text_file.h"
#include "pipeline/word_lists.h"
#include "pipeline_test_support.h"
#include "shell/settings.h"

extern char** environ;

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using cli_test::CliResult;
using cli_test::RunCli;
using pipeline_test::TempFolder;

std::string Utf16Le(TextView text, bool withMark = true) {
  std::string bytes = withMark ? "\xFF\xFE" : "";
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Junk(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  return bytes;
}

Text WithoutBlanks(TextView text) {
  Text out;
  for (char16_t c : text)
    if (c != u' ') out.push_back(c);
  return out;
}

// The word lists of one small data folder: a cut-out word and one exception
// row, enough to see that a list was read.
constexpr char16_t kCutWord[] = u"กิน";
constexpr char16_t kExceptionRow[] = u"ทราย,saay,サーイ,";
constexpr char16_t kThaiInput[] = u"ฉันกินข้าวกับทราย";

// The tables of one small jdata folder, one row each.
struct JapaneseFolder {
  TempFolder folder;
  JapaneseFiles files = JapaneseFiles::InFolder(folder.Path() / "jdata");
  JapaneseFolder() {
    WriteBytes(files.kanaRome, "か,ka\r\n");
    WriteBytes(files.romeIpa, "ka,kaa\r\n");
    WriteBytes(files.ipaThai, "kaa,\xE0\xB8\x84\xE0\xB8\xB2\r\n");  // คา
    WriteBytes(files.nSpecial, "\xE3\x81\xA8,$T$,\xE0\xB8\x95,?\r\n");  // と,$T$,ต,?
  }
};

// ---------------------------------------------------------------------------
// A file that exists but cannot be read.

// Makes the file exist but unreadable to anyone, root included: a folder of
// that name.
void MakeUnreadable(const fs::path& file) {
  fs::remove(file);
  fs::create_directories(file);
}

TEST(BadInput, UnreadableWordListIsNamedAndNothingIsConverted) {
  for (const char16_t* name : {kFixedCutFileName, kExceptionFileA}) {
    SCOPED_TRACE(TextToUtf8(name));
    TempFolder data;
    pipeline_test::WriteUtf16Le(data.Path() / "special2.txt", {kCutWord});
    pipeline_test::WriteUtf16Le(data.Path() / "special1A.txt", {kExceptionRow});
    MakeUnreadable(data.Path() / fs::path(name));
    const ThaiWordListsLoad load = LoadThaiWordLists(data.Path(), ThaiOptions{});
    EXPECT_NE(load.error.find(TextToUtf8(name)), std::string::npos) << load.error;
    EXPECT_TRUE(load.warnings.empty());  // it is there: no "missing" warning
  }
}

TEST(BadInput, UnreadableTableStopsOnlyTheStepsThatReadIt) {
  enum Step { Kana, Romaji, Phonetic };
  struct Case {
    const char* file;
    std::vector<Step> failing;
  };
  const Case cases[] = {
      {"kana_rome.txt", {Kana}},
      {"rome_ipa.txt", {Romaji}},
      {"ipa_thai.txt", {Phonetic}},
      {"n_special.txt", {Kana, Phonetic}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    JapaneseFolder jdata;
    MakeUnreadable(jdata.files.kanaRome.parent_path() / c.file);
    const auto never = [](const Text&) { return false; };
    const StepResult results[] = {KanaToRomaji(u"か", jdata.files, never),
                                  RomajiToPhonetic(u"ka", jdata.files, {}),
                                  PhoneticToThai(u"kaa", jdata.files)};
    for (Step step : {Kana, Romaji, Phonetic}) {
      SCOPED_TRACE(step);
      const StepResult& r = results[step];
      if (std::find(c.failing.begin(), c.failing.end(), step) != c.failing.end()) {
        EXPECT_EQ(r.status, StepResult::Status::Error);
        EXPECT_NE(r.error.find(c.file), std::string::npos) << r.error;
        EXPECT_TRUE(r.text.empty());
      } else {
        EXPECT_EQ(r.status, StepResult::Status::Done);
        EXPECT_FALSE(r.text.empty());
      }
    }
  }
}

// A pipe or a device in a file's place (by a link, say) would block the
// program or feed it without end: it is refused by name without being opened.
TEST(BadInput, PipeOrDeviceInAFilesPlaceIsRefused) {
  TempFolder data;
  ASSERT_EQ(::mkfifo((data.Path() / "special2.txt").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", data.Path() / "special1A.txt");
  const ThaiWordListsLoad load = LoadThaiWordLists(data.Path(), ThaiOptions{});
  EXPECT_NE(load.error.find("special2.txt"), std::string::npos) << load.error;
  EXPECT_NE(load.error.find("special1A.txt"), std::string::npos) << load.error;

  JapaneseFolder jdata;
  fs::remove(jdata.files.kanaRome);
  fs::create_symlink("/dev/zero", jdata.files.kanaRome);
  const StepResult r = KanaToRomaji(u"か", jdata.files, [](const Text&) { return false; });
  EXPECT_EQ(r.status, StepResult::Status::Error);
  EXPECT_NE(r.error.find("kana_rome.txt"), std::string::npos) << r.error;
}

// Without the right to read, as a user who is not root meets it.
TEST(BadInput, FileWithoutReadPermissionIsNamed) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file whatever its mode";
  TempFolder data;
  pipeline_test::WriteUtf16Le(data.Path() / "special1A.txt", {kExceptionRow});
  fs::permissions(data.Path() / "special1A.txt", fs::perms::none);
  const ThaiWordListsLoad load = LoadThaiWordLists(data.Path(), ThaiOptions{});
  EXPECT_NE(load.error.find("special1A.txt"), std::string::npos) << load.error;

  JapaneseFolder jdata;
  fs::permissions(jdata.files.kanaRome, fs::perms::none);
  const StepResult r = KanaToRomaji(u"か", jdata.files, [](const Text&) { return false; });
  EXPECT_EQ(r.status, StepResult::Status::Error);
  EXPECT_NE(r.error.find("kana_rome.txt"), std::string::npos) << r.error;
}

// ---------------------------------------------------------------------------
// Files in any shape: converted with what can be read, never a crash.

TEST(BadInput, WordListsInAnyShapeStillConvert) {
  const std::string row = Utf16Le(Text(kExceptionRow) + u"\r\n");
  struct Case {
    const char* what;
    std::string special2, special1A;
    bool rowRead;  // the exception row still gives its reading
  };
  const Case cases[] = {
      {"odd length: a last byte without its pair", Utf16Le(kCutWord) + "\x0E",
       row + "\x0E", true},
      {"without the byte-order mark", Utf16Le(kCutWord, false), Utf16Le(kExceptionRow, false),
       true},
      {"saved as UTF-8 (read as UTF-16 all the same)", TextToUtf8(kCutWord),
       TextToUtf8(kExceptionRow), false},
      // A megabyte of junk once made the pre-segmentation tables take 100 GB.
      {"binary junk", Junk(1 << 20, 1), Junk(64 << 10, 2) + row, false},
      {"lone surrogates and NUL", Utf16Le(Text(u"\xD800ก\0\xDC00", 4)),
       Utf16Le(Text(u"\xDBFF,\0,\xDC00,1\r\n", 9)) + row.substr(2), true},
      {"a line of 1 MB", Utf16Le(Text(1 << 19, u'ก')),
       Utf16Le(Text(1 << 19, u'ข') + u"\r\n") + row.substr(2), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder data;
    WriteBytes(data.Path() / "special2.txt", c.special2);
    WriteBytes(data.Path() / "special1A.txt", c.special1A);
    const ThaiWordListsLoad load = LoadThaiWordLists(data.Path(), ThaiOptions{});
    ASSERT_TRUE(load.error.empty()) << load.error;
    SyllableTable table;
    const ThaiConversion result = ConvertThaiWithRows(kThaiInput, load.lists, ThaiOptions{}, table);
    EXPECT_EQ(WithoutBlanks(result.presegmented), kThaiInput);
    EXPECT_FALSE(table.Empty());
    if (c.rowRead) {
      EXPECT_NE(result.phonetic.find(u"saay"), Text::npos) << TextToUtf8(result.phonetic);
    }
  }
}

// Found by the fuzzer: each line of one blank in special2.txt tripled every
// blank of the text, so forty of them never finished. Repeated words and
// blank words after the first only add blanks beside blanks; they are left out.
TEST(BadInput, RepeatedAndBlankWordsCannotBlowUpTheText) {
  TempFolder data;
  std::string special2 = "\xFF\xFE";
  for (int i = 0; i < 40; ++i) special2 += Utf16Le(u" \r\n", false);
  for (int i = 0; i < 100000; ++i) special2 += Utf16Le(Text(kCutWord) + u"\r\n", false);
  special2 += Utf16Le(u"  \r\n", false);
  WriteBytes(data.Path() / "special2.txt", special2);
  pipeline_test::WriteUtf16Le(data.Path() / "special1A.txt",
                              {kExceptionRow, Text(kCutWord) + u",kin,キン,1"});
  const ThaiWordListsLoad load = LoadThaiWordLists(data.Path(), ThaiOptions{});
  ASSERT_TRUE(load.error.empty()) << load.error;
  const Text text = u"ฉัน กินข้าว";
  EXPECT_EQ(load.lists.PreSegment(text), u"ฉัน    กิน ข้าว");

  // The conversion reads as with the list cleaned up.
  const ThaiWordLists clean(WordListFiles{.fixedCutPresent = true,
                                          .fixedCutWords = {kCutWord},
                                          .exceptionPresent = true,
                                          .exceptions = load.lists.Exceptions()});
  const ThaiConversion a = ConvertThai(text, load.lists, ThaiOptions{});
  const ThaiConversion b = ConvertThai(text, clean, ThaiOptions{});
  EXPECT_EQ(a.syllables, b.syllables);
  EXPECT_EQ(a.phonetic, b.phonetic);
  EXPECT_EQ(a.katakana, b.katakana);
}

TEST(BadInput, TablesInAnyShapeStillConvert) {
  const std::string kKaKa = "\xE3\x81\x8B\xE3\x81\x8B";  // かか: would win over か
  struct Case {
    const char* what;
    std::string kanaRome;
    const char16_t* romaji;  // of the input かか; nullptr: anything but a crash
  };
  const Case cases[] = {
      {"UTF-16LE with its mark", Utf16Le(u"か,ka\r\n"), u"ka ka"},
      {"UTF-16BE with its mark", std::string("\xFE\xFF\x30\x4B\0,\0k\0a", 10), u"ka ka"},
      {"Shift-JIS without a mark", "\x82\xA9,ka\r\n", u"ka ka"},
      {"neither UTF-8 nor Shift-JIS", "\x82\xA9,ka\r\n\xFF\xFE\xFD\x80,x\r\n", u"ka ka"},
      {"odd-length UTF-16", Utf16Le(u"か,ka\r\n") + "\x4B", u"ka ka"},
      {"a lone surrogate", Utf16Le(u"か,ka\r\n\xD800,x\r\n"), u"ka ka"},
      {"a NUL ends the text", "\xE3\x81\x8B,ka\r\n" + std::string(1, '\0') + kKaKa + ",xx",
       u"ka ka"},
      {"a key of 1 MB", std::string(1 << 20, 'k') + ",x\r\n\xE3\x81\x8B,ka\r\n", u"ka ka"},
      {"an unclosed quote to the end", "\xE3\x81\x8B,ka\r\n\"\xE3\x81\x8B,kx\r\n", u"ka ka"},
      {"binary junk", Junk(256 << 10, 3), nullptr},
  };
  const auto never = [](const Text&) { return false; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JapaneseFolder jdata;
    WriteBytes(jdata.files.kanaRome, c.kanaRome);
    const StepResult r = KanaToRomaji(u"かか", jdata.files, never);
    ASSERT_EQ(r.status, StepResult::Status::Done) << r.error;
    if (c.romaji) {
      EXPECT_EQ(r.text, c.romaji);
    }
    // The other tables in the same shape.
    WriteBytes(jdata.files.romeIpa, c.kanaRome);
    WriteBytes(jdata.files.ipaThai, c.kanaRome);
    WriteBytes(jdata.files.nSpecial, c.kanaRome + c.kanaRome);
    EXPECT_EQ(RomajiToPhonetic(r.text, jdata.files, {}).status, StepResult::Status::Done);
    EXPECT_EQ(PhoneticToThai(r.text, jdata.files).status, StepResult::Status::Done);
  }
}

// ---------------------------------------------------------------------------
// Huge files and long lines: converted, or refused with a message.

// At least size bytes of rows made by row(i).
std::string ManyRows(size_t size, const std::function<std::string(size_t)>& row) {
  std::string bytes;
  bytes.reserve(size + 1024);
  for (size_t i = 0; bytes.size() < size; ++i) bytes += row(i);
  return bytes;
}

// Half a million rows of about 100 bytes: a list this long must load in
// n log n, and a file this large is read whole.
constexpr size_t k50MB = 50u << 20;

TEST(BadInput, FiftyMegabyteWordListsAreRead) {
  TempFolder data;
  // Cut-out words that never occur, then the one that does.
  WriteBytes(data.Path() / "special2.txt",
             ManyRows(k50MB, [](size_t i) {
               return Utf16Le(Text(40 + i % 9, u'ฮ') + u"\r\n", false);
             }) + Utf16Le(Text(kCutWord) + u"\r\n", false));
  WriteBytes(data.Path() / "special1A.txt",
             Utf16Le(Text(kExceptionRow) + u"\r\n") + ManyRows(k50MB, [](size_t i) {
               return Utf16Le(Text(1 + i % 9, u'ฮ') + u"," + Text(40, u'x') + u",y,\r\n", false);
             }));
  const ThaiWordListsLoad load = LoadThaiWordLists(data.Path(), ThaiOptions{});
  ASSERT_TRUE(load.error.empty()) << load.error;
  const ThaiConversion result = ConvertThai(kThaiInput, load.lists, ThaiOptions{});
  EXPECT_NE(result.presegmented.find(u" กิน "), Text::npos);
  EXPECT_NE(result.phonetic.find(u"saay"), Text::npos);
}

TEST(BadInput, FiftyMegabyteTablesAreRead) {
  JapaneseFolder jdata;
  // Keys of every length from 1 to 9 in turn, as a careless paste would give.
  const std::string value(90, 'v');
  WriteBytes(jdata.files.kanaRome, "\xE3\x81\x8B,ka\r\n" + ManyRows(k50MB, [&](size_t i) {
                                     return std::string(1 + i % 9, 'q') + "," + value + "\r\n";
                                   }));
  const StepResult r = KanaToRomaji(u"か", jdata.files, [](const Text&) { return false; });
  EXPECT_EQ(r.status, StepResult::Status::Done) << r.error;
  EXPECT_EQ(r.text, u"ka");
}

// Files larger than any list or table are refused without being read.
TEST(BadInput, OversizedFilesAreRefusedByName) {
  auto sparse = [](const fs::path& file, off_t size) {
    fs::create_directories(file.parent_path());
    const int fd = ::open(file.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
  };
  constexpr off_t k300MB = off_t{300} << 20;
  TempFolder data;
  sparse(data.Path() / "special1A.txt", k300MB);
  const ThaiWordListsLoad load = LoadThaiWordLists(data.Path(), ThaiOptions{});
  EXPECT_NE(load.error.find("special1A.txt"), std::string::npos) << load.error;

  JapaneseFolder jdata;
  sparse(jdata.files.ipaThai, k300MB);
  const StepResult r = PhoneticToThai(u"kaa", jdata.files);
  EXPECT_EQ(r.status, StepResult::Status::Error);
  EXPECT_NE(r.error.find("ipa_thai.txt"), std::string::npos) << r.error;
}

TEST(BadInput, LongTextIsConverted) {
  TempFolder data;
  pipeline_test::WriteUtf16Le(data.Path() / "special2.txt", {kCutWord});
  pipeline_test::WriteUtf16Le(data.Path() / "special1A.txt", {kExceptionRow});
  const ThaiWordListsLoad load = LoadThaiWordLists(data.Path(), ThaiOptions{});
  Text text;
  while (text.size() < (1u << 19)) text += kThaiInput;
  SyllableTable table;
  ConvertThaiWithRows(text, load.lists, ThaiOptions{}, table);
  EXPECT_GT(table.Rows().size(), text.size() / 5);

  JapaneseFolder jdata;
  const Text kana(1u << 19, u'か');
  const StepResult r = KanaToRomaji(kana, jdata.files, [](const Text&) { return true; });
  ASSERT_EQ(r.status, StepResult::Status::Done);
  EXPECT_EQ(r.text.size(), 3 * kana.size() - 1);
}

// ---------------------------------------------------------------------------
// The command line.

// A data folder with what both commands need.
struct CliData {
  TempFolder folder;
  CliData() {
    pipeline_test::WriteUtf16Le(folder.Path() / "tdata" / "special2.txt", {kCutWord});
    pipeline_test::WriteUtf16Le(folder.Path() / "tdata" / "special1A.txt", {kExceptionRow});
    const JapaneseFiles files = JapaneseFiles::InFolder(folder.Path() / "jdata");
    WriteBytes(files.kanaRome, "か,ka\r\n");
    WriteBytes(files.romeIpa, "ka,kaa\r\n");
    WriteBytes(files.ipaThai, "kaa,\xE0\xB8\x84\xE0\xB8\xB2\r\n");
  }
  std::string Path() const { return folder.Path().string(); }
};

TEST(BadInput, CommandLineTellsBadLinesByNumberAndConvertsTheRest) {
  CliData data;
  struct Case {
    const char* command;
    const char* good;  // a line that converts
    const char* result;  // what its result shows
  };
  const Case cases[] = {{"thai", "ทราย", "saay"}, {"kana", "か", "คา"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const std::string input = std::string(c.good) + "\n" +
                              "\xE0\xB8\x97\xFF\xFE bad\n" +  // ท then bytes that are no UTF-8
                              "\xC0\xAF\n" +                  // an overlong "/"
                              c.good + "\n";
    const CliResult r = RunCli({c.command, "--data", data.Path()}, input);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("line 1"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("line 4"), std::string::npos) << r.err;
    // Lines 1 and 4 are converted.
    const size_t first = r.out.find(c.result);
    ASSERT_NE(first, std::string::npos) << r.out;
    EXPECT_NE(r.out.find(c.result, first + 1), std::string::npos) << r.out;
  }
}

TEST(BadInput, CommandLineNamesTheFirstBadLinesAndCountsTheOthers) {
  CliData data;
  for (const char* command : {"thai", "kana"}) {
    SCOPED_TRACE(command);
    std::string input;
    for (int i = 0; i < 30; ++i) input += "\xFF\xFE\n";
    const CliResult r = RunCli({command, "--data", data.Path()}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 20: not valid UTF-8"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("line 21"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(": 10 more inputs not converted (30 in all)"), std::string::npos) << r.err;
  }
}

// Runs the built program with standard input from a file and returns its exit
// status and the most memory it held (kB).
struct ProgramRun {
  int status = -1;
  long maxRssKb = 0;
};

ProgramRun RunProgram(const std::vector<std::string>& args, const fs::path& input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  std::string program = QUORVEL_CLI_PATH;
  argv.push_back(program.data());
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Under AddressSanitizer freed memory is held back for a while; keep that
  // small so that what is measured is what the program keeps.
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::string_view(*e).rfind("ASAN_OPTIONS=", 0) != 0) env.emplace_back(*e);
  const char* asan = std::getenv("ASAN_OPTIONS");
  env.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
                ":quarantine_size_mb=4:thread_local_quarantine_size_kb=64");
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  ProgramRun run;
  pid_t pid = 0;
  const int spawned =
      ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program;
    return run;
  }
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
    run.status = WEXITSTATUS(status);
    run.maxRssKb = usage.ru_maxrss;
  }
  return run;
}

TEST(BadInput, CommandLineStreamsHugeInputWithBoundedMemory) {
  CliData data;
  const fs::path small = data.folder.Path() / "small.txt";
  const fs::path oneLine = data.folder.Path() / "one-line.txt";
  const fs::path junk = data.folder.Path() / "junk.txt";
  WriteBytes(small, "x\n");
  {
    // 50 MB without a line end, then a line that converts.
    std::ofstream out(oneLine, std::ios::binary);
    const std::string block(1 << 20, 'a');
    for (int i = 0; i < 50; ++i) out << block;
    out << "\n";
  }
  WriteBytes(junk, Junk(50u << 20, 4));
  for (const char* command : {"thai", "kana"}) {
    SCOPED_TRACE(command);
    const ProgramRun base = RunProgram({command, "--data", data.Path()}, small);
    ASSERT_EQ(base.status, 0);
    for (const fs::path& input : {oneLine, junk}) {
      SCOPED_TRACE(input.filename().string());
      const ProgramRun run = RunProgram({command, "--data", data.Path()}, input);
      EXPECT_EQ(run.status, 1);  // some line could not be converted
      // A line is held at most once, and no more than 1 MiB of it.
      EXPECT_LT(run.maxRssKb - base.maxRssKb, 24 * 1024) << "base " << base.maxRssKb << " kB";
    }
  }
}

// ---------------------------------------------------------------------------
// The settings file when the disk fills up at close.

TEST(BadInput, SettingsSavedOnAFullDiskKeepTheOldFile) {
  TempFolder sys;
  Settings saved = SetDefaults();
  saved.MainLeft = 300;
  saved.IPAFont = Text(10000, u'W');  // a long name: the write needs many bytes
  ASSERT_TRUE(SaveSettings(sys.Path(), saved));
  std::ifstream before(sys.Path() / kSettingsFileName, std::ios::binary);
  const std::string old((std::istreambuf_iterator<char>(before)), {});

  // No file may grow past 100 bytes now: each write beyond fails as on a full
  // disk (EFBIG rather than ENOSPC, with the signal ignored).
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit small{100, limit.rlim_max};
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  Settings changed = saved;
  changed.MainLeft = 5;
  std::string error;
  const bool ok = SaveSettings(sys.Path(), changed, &error);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(ok);
  EXPECT_NE(error.find(kSettingsFileName), std::string::npos) << error;
  std::ifstream after(sys.Path() / kSettingsFileName, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), old);
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(sys.Path())) ++entries;
  EXPECT_EQ(entries, 1u);  // no half-written temporary file is left behind
  Settings back = SetDefaults();
  ASSERT_EQ(LoadSettings(sys.Path(), back).state, SettingsLoadState::Loaded);
  EXPECT_EQ(back, saved);
}

}  // namespace
}  // namespace quorvel
