// quorvel-cli thai: the Thai pronunciation conversion of the window's first
// tab, for text given as arguments or read line by line from standard input.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "cell_output.h"
#include "commands.h"
#include "input_lines.h"
#include "json_out.h"
#include "parallel_lines.h"
#include "pipeline/convert_thai.h"
#include "pipeline/syllable_cells.h"
#include "text/text_file.h"
#include "text/utf8_write.h"
#include "pipeline/word_lists.h"
#include "shell/folders.h"
#include "shell/option_table.h"

namespace quorvel::cli {

namespace {

constexpr const char* kCommandName = "quorvel-cli thai";
constexpr const char* kNotUtf8Message = "not valid UTF-8, not converted";

int DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

struct ThaiCommandArgs {
  std::vector<std::string> texts;
  std::string dataFolder;
  bool json = false;
  std::string format = "text";  // --format: the five lines, or "tsv", a line per syllable
  bool lineBuffered = false;
  int jobs = DefaultJobs();
  ConversionOptions options;  // set by the flags of the option table
};

// The five lines of the window, with their labels, in one write to out.
void AppendText(const ThaiConversion& result, std::string& out) {
  const std::pair<std::string_view, TextView> lines[] = {{"前処理：", result.presegmented},
                                                          {"音節区切り：", result.syllables},
                                                          {"発音記号：", result.phonetic},
                                                          {"カタカナ：", result.katakana},
                                                          {"ルールNo：", result.rules}};
  size_t most = 0;
  for (const auto& [label, text] : lines) most += label.size() + 3 * text.size() + 1;
  const size_t start = out.size();
  out.resize(start + most);
  char* p = out.data() + start;
  for (const auto& [label, text] : lines) {
    p = std::copy(label.begin(), label.end(), p);
    p = PutUtf8(p, text);
    *p++ = '\n';
  }
  out.resize(static_cast<size_t>(p - out.data()));
}

// The rows of a conversion as the JSON array's elements, written as they come.
class JsonRows final : public RowSink {
 public:
  void Clear() {
    json_.clear();
    kept_ = 0;
  }
  void Take(const SyllableRow& row) override {
    // Kept too, for the cells; the room of earlier lines' rows is used again.
    if (kept_ == rows_.size())
      rows_.push_back(row);
    else
      rows_[kept_] = row;
    ++kept_;
    if (!json_.empty()) json_ += ',';
    json_ += "{\"rule\":";
    char digits[16];
    json_.append(digits, std::to_chars(std::begin(digits), std::end(digits), row.rule).ptr);
    json_ += ',';
    AppendJsonKey(json_, "thai");
    AppendJsonString(json_, row.thai);
    json_ += ',';
    AppendJsonKey(json_, "phonetic");
    AppendJsonString(json_, row.phonetic);
    json_ += ',';
    AppendJsonKey(json_, "katakana");
    AppendJsonString(json_, row.katakana);
    json_ += '}';
  }
  const std::string& Json() const { return json_; }
  std::span<const SyllableRow> Rows() const { return {rows_.data(), kept_}; }

 private:
  std::string json_;
  std::vector<SyllableRow> rows_;
  size_t kept_ = 0;
};

// One JSON object on one line, its fields in the order documented in --help.
void AppendJson(TextView input, const ThaiConversion& result, const JsonRows& rows,
                std::string& out) {
  const auto field = [&out](std::string_view key, TextView text) {
    AppendJsonKey(out, key);
    AppendJsonString(out, text);
    out += ',';
  };
  out += '{';
  field("input", input);
  field("presegmented", result.presegmented);
  field("syllables", result.syllables);
  field("phonetic", result.phonetic);
  field("katakana", result.katakana);
  field("rules", result.rules);
  AppendJsonKey(out, "rows");
  out += '[';
  out += rows.Json();
  out += "],";
  AppendJsonKey(out, "cells");
  AppendCellsJson(SyllableCells(rows.Rows()), out);
  out += "}\n";
}

enum class OutputFormat { Text, Json, Tsv };

// Converts one input line at a time and writes its output: the five lines, one
// JSON object, or a line per syllable. One per thread: it keeps its buffers
// from line to line.
class ThaiLineConverter {
 public:
  ThaiLineConverter(const ThaiWordLists& lists, const ThaiOptions& opts, OutputFormat format)
      : lists_(lists), opts_(opts), format_(format) {}

  // Appends the output of utf8, input number (line or argument) number, to
  // out, a blank line before it when out already holds a result (text output).
  // False, and nothing written, when utf8 is not valid UTF-8.
  bool Convert(std::string_view utf8, long number, ChunkOutput& out) {
    if (!Utf8ToTextInto(utf8, decoded_)) return false;
    const TextView input = TrimmedView(decoded_);
    ThaiConversion result;
    if (format_ == OutputFormat::Json) {
      rows_.Clear();
      if (!input.empty()) result = ConvertThai(input, lists_, opts_, rows_);
      AppendJson(input, result, rows_, out.text);
    } else if (format_ == OutputFormat::Tsv) {
      rows_.Clear();
      if (!input.empty()) result = ConvertThai(input, lists_, opts_, rows_);
      AppendCellsTsv(number, SyllableCells(rows_.Rows()), out.text);
    } else {
      if (!input.empty()) result = ConvertThai(input, lists_, opts_);
      if (out.results > 0) out.text += '\n';  // a blank line between results
      AppendText(result, out.text);
    }
    ++out.results;
    return true;
  }

 private:
  const ThaiWordLists& lists_;
  const ThaiOptions opts_;
  const OutputFormat format_;
  Text decoded_;
  JsonRows rows_;
};

class ThaiRun {
 public:
  ThaiRun(const ThaiCommandArgs& args, Streams& streams)
      : args_(args), opts_(args.options.thai), streams_(streams) {}

  int Run() {
    const std::filesystem::path folder =
        args_.dataFolder.empty() ? FindInstallFolder() : std::filesystem::path(args_.dataFolder);
    const std::filesystem::path tdata = folder / "tdata";
    ThaiWordListsLoad load = LoadThaiWordLists(tdata, opts_);
    if (!load.error.empty()) {
      streams_.err << kCommandName << ": " << load.error << '\n';
      return 1;
    }
    for (const Text& warning : load.warnings)
      streams_.err << kCommandName << ": " << TextToUtf8(warning) << '\n';
    if (!load.warnings.empty())
      streams_.err << kCommandName << ": word lists are read from " << tdata.string() << '\n';
    lists_ = std::move(load.lists);
    // Without the exception file every result but the pre-segmented text is empty.
    failed_ = !lists_.ExceptionPresent();

    if (!args_.texts.empty()) {
      ThaiLineConverter converter(lists_, opts_, Format());
      for (size_t i = 0; i < args_.texts.size(); ++i) {
        ChunkOutput out;
        if (!converter.Convert(args_.texts[i], static_cast<long>(i + 1), out))
          out.bad.push_back({"argument " + std::to_string(i + 1), kNotUtf8Message});
        Write(out);
      }
    } else {
      ConvertStandardInput();
    }
    streams_.out.flush();
    badInputs_.Finish();
    return failed_ || badInputs_.Any() ? 1 : 0;
  }

 private:
  void ConvertStandardInput() {
    if (streams_.inIsTerminal)
      streams_.err << "Type Thai text, one line per conversion; end with Ctrl-D.\n";
    ChunkedRunOptions options;
    options.jobs = args_.jobs;
    // A reader of the output that waits for each result (a person at a
    // terminal, a program with --line-buffered) gets it at once; any other
    // gets the output in large blocks.
    options.lineByLine = args_.lineBuffered || streams_.outIsTerminal;
    ConvertLinesInChunks(
        streams_.in, options,
        [this]() -> LineConverter {
          auto converter = std::make_shared<ThaiLineConverter>(lists_, opts_, Format());
          return [converter](std::string_view line, long number, ChunkOutput& out) {
            if (!converter->Convert(line, number, out))
              out.bad.push_back({"line " + std::to_string(number), kNotUtf8Message});
          };
        },
        [this, &options](ChunkOutput& out) {
          Write(out);
          if (options.lineByLine) streams_.out.flush();
        });
  }

  OutputFormat Format() const {
    if (args_.json) return OutputFormat::Json;
    return args_.format == "tsv" ? OutputFormat::Tsv : OutputFormat::Text;
  }

  // Writes a chunk's output, and tells about its inputs that were not converted.
  void Write(ChunkOutput& out) {
    // The five lines of one result stand apart from the next by a blank line.
    if (Format() == OutputFormat::Text && printed_ > 0 && out.results > 0) streams_.out << '\n';
    streams_.out.write(out.text.data(), static_cast<std::streamsize>(out.text.size()));
    printed_ += out.results;
    for (const BadInput& bad : out.bad) badInputs_.Add(bad.where, bad.why);
  }

  const ThaiCommandArgs& args_;
  const ThaiOptions opts_;
  Streams& streams_;
  ThaiWordLists lists_;
  bool failed_ = false;
  BadInputReport badInputs_{streams_.err, kCommandName};
  long printed_ = 0;
};

}  // namespace

void AddThaiCommand(CLI::App& app, CommandAction& action) {
  auto* cmd = app.add_subcommand(
      "thai",
      "Thai text to syllables, IPA, katakana and rule numbers.\n"
      "Converts each TEXT, or each line of standard input (UTF-8) when no TEXT is given.\n"
      "For each it prints the five lines of the window:\n"
      "  前処理       the text with blanks around the words of the word lists\n"
      "  音節区切り   the syllables, \"_\" tying a lone consonant to the next syllable\n"
      "  発音記号     the IPA transcription with tone marks\n"
      "  カタカナ     the katakana reading with tone arrows (_ low, ↘ falling, ¯ high, ↗ rising)\n"
      "  ルールNo     the number of the rule that read each syllable");
  auto args = std::make_shared<ThaiCommandArgs>();
  cmd->add_option("TEXT", args->texts,
                  "Thai text to convert; several TEXTs are converted one by one");
  cmd->add_flag("--json", args->json,
                "Print one JSON object per input: input, presegmented, syllables, phonetic, "
                "katakana, rules, rows [{rule, thai, phonetic, katakana}], and cells "
                "[{thai, phonetic, katakana, rule}], one per syllable");
  cmd->add_option("--format", args->format,
                  "text: the five lines (default); tsv: one line per syllable, tab-separated: "
                  "input number (line or argument), Thai, phonetic, katakana, rule. A listed "
                  "word is one line per syllable (a syllable that only shares the letter "
                  "before it has an empty Thai field); a number read out is one line")
      ->check(CLI::IsMember({"text", "tsv"}))
      ->type_name("text|tsv")
      ->excludes("--json");
  AddOptionFlags(*cmd, OptionPage::Thai, args->options);
  cmd->add_option("-j,--jobs", args->jobs,
                  "Lines of standard input converted in parallel on N threads; the output is "
                  "the same, in input order (default: the number of cores)")
      ->type_name("N")
      ->check(CLI::Range(1, 1024));
  cmd->add_flag("--line-buffered", args->lineBuffered,
                "Write each result as soon as its line is converted, as on a terminal (for a "
                "program that reads the results through a pipe); otherwise the output goes out "
                "in large blocks");
  cmd->add_option("--data", args->dataFolder,
                  "Data folder holding tdata/ (special2.txt, special1A.txt, special1B.txt); "
                  "default: the installed data folder")
      ->type_name("DIR");
  cmd->footer(
      "Word lists are read once per run. A missing list is reported on standard error; "
      "without the exception file (special1A.txt, or special1B.txt with --yoko) only the "
      "pre-segmented text is produced.\n"
      "Exit status: 0 when every input was converted; 1 when the exception file is missing, "
      "a word list cannot be read, or an input line is not valid UTF-8 or too long (the other "
      "lines are still converted); other values for wrong arguments.");
  cmd->callback([&action, args] {
    action = [args](Streams& streams) { return ThaiRun(*args, streams).Run(); };
  });
}

}  // namespace quorvel::cli
