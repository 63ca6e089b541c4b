// Benchmarks of the conversion core and of quorvel-cli.
//
// Throughput is in bytes of the input as UTF-8 (a Thai letter is three bytes),
// the size of the text as a user's file holds it. Inputs come from data/ with
// fixed seeds (bench_inputs.h).
//
// Memory: a conversion's peak is measured in a fresh process (this program run
// with --measure-convert), so that what other benchmarks left behind does not
// count: rss_MB is that process's peak (getrusage ru_maxrss), conv_MB the part
// of it the conversion added to the inputs already made. For the command line
// cpu_s is its user and system time (the wall time counts what other programs
// on the machine take too); its peak memory is measured by bench/run.sh.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "bench_inputs.h"
#include "japanese/japanese.h"
#include "japanese/kanji_reader.h"
#include "japanese/mecab/mecab_analyzer.h"
#include "pipeline/convert_thai.h"
#include "text/text_file.h"
#include "pipeline/word_lists.h"

namespace quorvel::bench {
namespace {

namespace fs = std::filesystem;

const fs::path kData = QUORVEL_SOURCE_DATA_DIR;
const fs::path kCli = QUORVEL_CLI_PATH;

constexpr size_t kKB = 1000;
constexpr size_t kMB = 1000 * 1000;
constexpr uint32_t kTextSeed = 7;

const ThaiCorpus& Corpus() {
  static const ThaiCorpus corpus = MakeThaiCorpus(kData / "tdata");
  return corpus;
}

const Text& ThaiText(size_t bytes) {
  static std::map<size_t, Text> texts;
  auto it = texts.find(bytes);
  if (it == texts.end()) it = texts.emplace(bytes, MakeThaiText(Corpus(), bytes, kTextSeed)).first;
  return it->second;
}

const ThaiWordLists& Lists(size_t exceptionRows, size_t cutOutRows) {
  static std::map<std::pair<size_t, size_t>, ThaiWordLists> lists;
  const auto key = std::pair(exceptionRows, cutOutRows);
  auto it = lists.find(key);
  if (it == lists.end())
    it = lists.emplace(key, MakeThaiLists(Corpus(), exceptionRows, cutOutRows)).first;
  return it->second;
}

// A folder for the files the programs read, removed at exit.
const fs::path& WorkFolder() {
  struct Folder {
    fs::path path;
    Folder() {
      char pattern[] = "/tmp/quorvel-bench-XXXXXX";
      if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp");
      path = pattern;
    }
    ~Folder() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

// A data folder holding generated lists (tdata only).
fs::path ListsFolder(size_t exceptionRows, size_t cutOutRows) {
  const fs::path folder = WorkFolder() / ("lists-" + std::to_string(exceptionRows) + "-" +
                                          std::to_string(cutOutRows));
  if (!fs::exists(folder)) WriteThaiLists(folder, Corpus(), exceptionRows, cutOutRows);
  return folder;
}

// Runs this program with --measure-convert; returns (peak, added) in bytes.
// Measured once per input and lists, whatever the number of repetitions.
std::pair<size_t, size_t> MeasureConversionMemory(size_t bytes, size_t exceptionRows,
                                                  size_t cutOutRows) {
  static std::map<std::tuple<size_t, size_t, size_t>, std::pair<size_t, size_t>> measured;
  const auto key = std::tuple(bytes, exceptionRows, cutOutRows);
  if (const auto it = measured.find(key); it != measured.end()) return it->second;
  const std::string command = "/proc/" + std::to_string(getpid()) + "/exe --measure-convert " +
                              std::to_string(bytes) + " " + std::to_string(exceptionRows) + " " +
                              std::to_string(cutOutRows);
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {0, 0};
  unsigned long long peak = 0, added = 0;
  if (std::fscanf(pipe, "%llu %llu", &peak, &added) != 2) peak = added = 0;
  pclose(pipe);
  return measured[key] = {peak, added};
}

// ---- ConvertThai ----------------------------------------------------------------

void BM_ConvertThai(benchmark::State& state) {
  const size_t bytes = static_cast<size_t>(state.range(0));
  const size_t exceptionRows = static_cast<size_t>(state.range(1));
  const size_t cutOutRows = static_cast<size_t>(state.range(2));
  const Text& text = ThaiText(bytes);
  const ThaiWordLists& lists = Lists(exceptionRows, cutOutRows);
  const ThaiOptions opts;
  for (auto _ : state) {
    ThaiConversion result = ConvertThai(text, lists, opts);
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Utf8Size(text)));
  const auto [peak, added] = MeasureConversionMemory(bytes, exceptionRows, cutOutRows);
  state.counters["rss_MB"] = static_cast<double>(peak) / kMB;
  state.counters["conv_MB"] = static_cast<double>(added) / kMB;
}

void ConvertThaiArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"bytes", "exceptions", "cutout"});
  for (const int64_t bytes : {1 * kKB, 100 * kKB, 10 * kMB})
    for (const int64_t exceptions : {0, 1000, 10000})
      for (const int64_t cutOut : {0, 1000}) b->Args({bytes, exceptions, cutOut});
}
BENCHMARK(BM_ConvertThai)->Apply(ConvertThaiArgs)->Unit(benchmark::kMillisecond);

// The pre-segmentation alone, the step whose work grows with the cut-out list.
void BM_PreSegment(benchmark::State& state) {
  const Text& text = ThaiText(static_cast<size_t>(state.range(0)));
  const ThaiWordLists& lists =
      Lists(static_cast<size_t>(state.range(1)), static_cast<size_t>(state.range(2)));
  for (auto _ : state) {
    Text result = lists.PreSegment(text);
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Utf8Size(text)));
}
BENCHMARK(BM_PreSegment)
    ->ArgNames({"bytes", "exceptions", "cutout"})
    ->Args({100 * kKB, 0, 0})
    ->Args({100 * kKB, 10000, 1000})
    ->Args({10 * kMB, 0, 0})
    ->Args({10 * kMB, 10000, 1000})
    ->Unit(benchmark::kMillisecond);

// Reading the lists and building their indexes: what every "Do !" press pays
// before it converts.
void BM_LoadThaiWordLists(benchmark::State& state) {
  const size_t exceptionRows = static_cast<size_t>(state.range(0));
  const fs::path tdata = exceptionRows == 0 ? kData / "tdata"
                                            : ListsFolder(exceptionRows, 1000) / "tdata";
  for (auto _ : state) {
    ThaiWordListsLoad load = LoadThaiWordLists(tdata, ThaiOptions{});
    benchmark::DoNotOptimize(load);
  }
  state.SetLabel(exceptionRows == 0 ? "shipped lists" : "generated lists, 1000 cut-out words");
}
BENCHMARK(BM_LoadThaiWordLists)->ArgName("exceptions")->Arg(0)->Arg(1000)->Arg(10000)->Unit(
    benchmark::kMillisecond);

// ---- Japanese --------------------------------------------------------------------

struct KanaInputs {
  JapaneseTables tables;
  Text kana, romaji, phonetic;
};

const KanaInputs& Kana() {
  static const KanaInputs inputs = [] {
    KanaInputs k;
    std::string error;
    auto tables = LoadJapaneseTables(JapaneseFiles::InFolder(kData / "jdata"), error);
    if (!tables) throw std::runtime_error(error);
    k.tables = std::move(*tables);
    k.kana = MakeKanaText(kData / "jdata", 100 * kKB, kTextSeed);
    k.romaji = KanaToRomaji(k.kana, k.tables, [](const Text&) { return false; });
    k.phonetic = RomajiToPhonetic(k.romaji, k.tables, JapaneseOptions{}).text;
    return k;
  }();
  return inputs;
}

// Each step on the previous one's output; bytes are that input's UTF-8 bytes.
void BM_KanaToRomaji(benchmark::State& state) {
  const KanaInputs& k = Kana();
  for (auto _ : state) {
    Text out = KanaToRomaji(k.kana, k.tables, [](const Text&) { return false; });
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Utf8Size(k.kana)));
}
BENCHMARK(BM_KanaToRomaji)->Unit(benchmark::kMillisecond);

void BM_RomajiToPhonetic(benchmark::State& state) {
  const KanaInputs& k = Kana();
  for (auto _ : state) {
    StepResult out = RomajiToPhonetic(k.romaji, k.tables, JapaneseOptions{});
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Utf8Size(k.romaji)));
}
BENCHMARK(BM_RomajiToPhonetic)->Unit(benchmark::kMillisecond);

void BM_PhoneticToThai(benchmark::State& state) {
  const KanaInputs& k = Kana();
  for (auto _ : state) {
    Text out = PhoneticToThai(k.phonetic, k.tables);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Utf8Size(k.phonetic)));
}
BENCHMARK(BM_PhoneticToThai)->Unit(benchmark::kMillisecond);

// The kanji reading (the shipped list, then MeCab) of about 100 KB of sentences
// made of the names of tools/kanji/names_dev.tsv; bytes are the input's.
void BM_ReadKanji(benchmark::State& state) {
  std::string error;
  const auto mecab = OpenMecab(DefaultMecabDictionary(), error);
  if (!mecab) {
    state.SkipWithError(error.c_str());
    return;
  }
  const KanjiReader reader(LoadReadingList(kData / "jdata" / "kanji_readings.txt").list, mecab);
  std::vector<Text> names;
  std::ifstream in(kData.parent_path() / "tools" / "kanji" / "names_dev.tsv");
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#')
      names.push_back(Utf8ToText(line.substr(0, line.find('\t'))));
  if (names.empty()) {
    state.SkipWithError("no tools/kanji/names_dev.tsv");
    return;
  }
  Text text;
  for (size_t i = 0; Utf8Size(text) < 100 * kKB; ++i)
    text += names[i % names.size()] + u"は" + names[(i * 7 + 3) % names.size()] +
            u"に行きました。";
  for (auto _ : state) {
    KanjiReading out = reader.Read(text);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Utf8Size(text)));
}
BENCHMARK(BM_ReadKanji)->Unit(benchmark::kMillisecond);

// ---- quorvel-cli thai --------------------------------------------------------------

// About 10 MB of UTF-8 in paragraphs of 1 to 4 KB, one per line.
const fs::path& CliInputFile() {
  static const fs::path path = [] {
    const fs::path file = WorkFolder() / "thai-10MB.txt";
    std::ofstream out(file, std::ios::binary);
    size_t written = 0;
    for (uint32_t paragraph = 0; written < 10 * kMB; ++paragraph) {
      const std::string line =
          TextToUtf8(MakeThaiText(Corpus(), kKB + (paragraph * 7919) % (3 * kKB), paragraph));
      out << line << '\n';
      written += line.size() + 1;
    }
    return file;
  }();
  return path;
}

// About 926,900 isolated words, one per line (about 20 MB): the words of the
// shipped lists and words of one to three syllables the rules read, half and
// half, as a word list or a dictionary gives them.
constexpr size_t kIsolatedWords = 926900;

const fs::path& WordsInputFile() {
  static const fs::path path = [] {
    const fs::path file = WorkFolder() / "thai-words.txt";
    const ThaiCorpus& corpus = Corpus();
    Rng rng(18);
    std::string text;
    for (size_t i = 0; i < kIsolatedWords; ++i) {
      Text word;
      if (rng.Chance(50)) {
        word = corpus.listedWords[rng.Pick(corpus.listedWords.size())];
      } else {
        for (size_t n = 1 + rng.Pick(3); n > 0; --n)
          word += corpus.syllables[rng.Pick(corpus.syllables.size())];
      }
      text += TextToUtf8(word);
      text += '\n';
    }
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }();
  return path;
}

// quorvel-cli thai --data folder [args] < input > /dev/null: wall time, CPU time, exit
// status. Its peak memory is not taken here: a program started by this one inherits this
// one's peak in ru_maxrss. bench/run.sh measures it with /usr/bin/time on the files
// --write-inputs makes.
struct CliRun {
  double seconds = 0;     // wall time
  double cpuSeconds = 0;  // user + system time of the program
  int status = -1;
};

CliRun RunCli(const fs::path& dataFolder, const fs::path& input,
              const std::vector<std::string>& args) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const std::string cli = kCli.string(), data = dataFolder.string();
  std::vector<const char*> argv = {cli.c_str(), "thai", "--data", data.c_str()};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  argv.push_back(nullptr);
  CliRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, cli.c_str(), &actions, nullptr, const_cast<char* const*>(argv.data()),
                  environ) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
      run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

// Runs the command on input for each iteration, timed by the wall clock (with
// several jobs the CPU time is no measure of the speed); cpu_s is its CPU time.
// Returns the mean wall seconds of a run, 0 on failure.
double TimeCli(benchmark::State& state, const fs::path& data, const fs::path& input,
               const std::vector<std::string>& args) {
  double cpuSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    const CliRun run = RunCli(data, input, args);
    if (run.status != 0) {
      state.SkipWithError("quorvel-cli thai failed");
      return 0;
    }
    state.SetIterationTime(run.seconds);
    cpuSeconds += run.cpuSeconds;
    wallSeconds += run.seconds;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(input)));
  state.counters["cpu_s"] = cpuSeconds / iterations;
  return wallSeconds / iterations;
}

// Each of two settings (0 and 1) with 1 and 2 jobs, timed by the wall clock.
void EachWithOneAndTwoJobs(benchmark::internal::Benchmark* b) {
  for (const int64_t setting : {0, 1})
    for (const int64_t jobs : {1, 2}) b->Args({setting, jobs});
  b->UseManualTime()->Unit(benchmark::kMillisecond);
}

void BM_CliThai10MB(benchmark::State& state) {
  const bool generated = state.range(0) != 0;
  const std::string jobs = std::to_string(state.range(1));
  const fs::path data = generated ? ListsFolder(10000, 1000) : kData;
  TimeCli(state, data, CliInputFile(), {"--jobs", jobs});
  state.SetLabel(generated ? "10000 exception rows, 1000 cut-out words" : "shipped lists");
}
BENCHMARK(BM_CliThai10MB)->ArgNames({"generated_lists", "jobs"})->Apply(EachWithOneAndTwoJobs);

// Isolated words with the shipped lists: words per second of wall time.
void BM_CliThaiWords(benchmark::State& state) {
  const bool json = state.range(0) != 0;
  std::vector<std::string> args = {"--jobs", std::to_string(state.range(1))};
  if (json) args.emplace_back("--json");
  const double seconds = TimeCli(state, kData, WordsInputFile(), args);
  if (seconds > 0) state.counters["words_per_s"] = static_cast<double>(kIsolatedWords) / seconds;
  state.SetLabel(json ? "--json" : "five lines");
}
BENCHMARK(BM_CliThaiWords)->ArgNames({"json", "jobs"})->Apply(EachWithOneAndTwoJobs);

// --measure-convert BYTES EXCEPTIONS CUTOUT: one conversion in this fresh
// process; prints its peak and what the conversion added to the inputs.
int MeasureConvert(char** argv) {
  const size_t bytes = std::strtoull(argv[2], nullptr, 10);
  const ThaiWordLists& lists =
      Lists(std::strtoull(argv[3], nullptr, 10), std::strtoull(argv[4], nullptr, 10));
  const Text& text = ThaiText(bytes);
  const size_t before = CurrentRss();
  {
    ThaiConversion result = ConvertThai(text, lists, ThaiOptions{});
    benchmark::DoNotOptimize(result);
  }
  const size_t peak = PeakRss();
  std::printf("%zu %zu\n", peak, peak > before ? peak - before : 0);
  return 0;
}

// --write-inputs DIR: the command line's inputs DIR/thai-10MB.txt and
// DIR/thai-words.txt and the generated lists DIR/lists-10000-1000/tdata, for
// bench/run.sh.
int WriteInputs(const fs::path& folder) {
  fs::create_directories(folder);
  fs::copy_file(CliInputFile(), folder / "thai-10MB.txt", fs::copy_options::overwrite_existing);
  fs::copy_file(WordsInputFile(), folder / "thai-words.txt", fs::copy_options::overwrite_existing);
  WriteThaiLists(folder / "lists-10000-1000", Corpus(), 10000, 1000);
  return 0;
}

}  // namespace
}  // namespace quorvel::bench

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--measure-convert") == 0)
    return quorvel::bench::MeasureConvert(argv);
  if (argc == 3 && std::strcmp(argv[1], "--write-inputs") == 0)
    return quorvel::bench::WriteInputs(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
