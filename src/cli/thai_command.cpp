// quorvel-cli thai: the Thai pronunciation conversion of the window's first
// tab, for text given as arguments or read line by line from standard input.
#include <filesystem>
#include <istream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "cell_output.h"
#include "commands.h"
#include "input_lines.h"
#include "pipeline/convert_thai.h"
#include "pipeline/syllable_cells.h"
#include "text/text_file.h"
#include "pipeline/word_lists.h"
#include "shell/folders.h"
#include "shell/option_table.h"

namespace quorvel::cli {

namespace {

constexpr const char* kCommandName = "quorvel-cli thai";

struct ThaiCommandArgs {
  std::vector<std::string> texts;
  std::string dataFolder;
  bool json = false;
  std::string format = "text";  // --format: the five lines, or "tsv", a line per syllable
  ConversionOptions options;  // set by the flags of the option table
};

void PrintText(const ThaiConversion& result, std::ostream& out) {
  // The labels of the five result lines of the window.
  out << "前処理：" << TextToUtf8(result.presegmented) << '\n'
      << "音節区切り：" << TextToUtf8(result.syllables) << '\n'
      << "発音記号：" << TextToUtf8(result.phonetic) << '\n'
      << "カタカナ：" << TextToUtf8(result.katakana) << '\n'
      << "ルールNo：" << TextToUtf8(result.rules) << '\n';
}

void PrintJson(const Text& input, const ThaiConversion& result, const SyllableTable& table,
               std::ostream& out) {
  // ordered_json keeps the fields in the order documented in --help.
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const SyllableRow& row : table.Rows())
    rows.push_back({{"rule", row.rule},
                    {"thai", TextToUtf8(row.thai)},
                    {"phonetic", TextToUtf8(row.phonetic)},
                    {"katakana", TextToUtf8(row.katakana)}});
  const nlohmann::ordered_json object = {{"input", TextToUtf8(input)},
                                         {"presegmented", TextToUtf8(result.presegmented)},
                                         {"syllables", TextToUtf8(result.syllables)},
                                         {"phonetic", TextToUtf8(result.phonetic)},
                                         {"katakana", TextToUtf8(result.katakana)},
                                         {"rules", TextToUtf8(result.rules)},
                                         {"rows", std::move(rows)},
                                         {"cells", CellsJson(SyllableCells(table.Rows()))}};
  out << object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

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
      for (size_t i = 0; i < args_.texts.size(); ++i)
        ConvertOne(args_.texts[i], "argument " + std::to_string(i + 1), static_cast<long>(i + 1));
    } else {
      ConvertStandardInput();
    }
    badInputs_.Finish();
    return failed_ || badInputs_.Any() ? 1 : 0;
  }

 private:
  void ConvertStandardInput() {
    if (streams_.inIsTerminal)
      streams_.err << "Type Thai text, one line per conversion; end with Ctrl-D.\n";
    ForEachInputLine(
        streams_.in,
        [this](const std::string& line, const std::string& where) {
          ConvertOne(line, where, ++lineNumber_);
          streams_.out.flush();  // a caller reading line by line gets each result at once
        },
        [this](const std::string& where) {
          ++lineNumber_;
          badInputs_.Add(where, kTooLongMessage);
        });
  }

  // number: the input's place, the first line or argument being 1.
  void ConvertOne(const std::string& utf8, const std::string& where, long number) {
    bool valid = true;
    const Text decoded = Utf8ToText(utf8, &valid);
    if (!valid) {
      badInputs_.Add(where, "not valid UTF-8, not converted");
      return;
    }
    const Text input = TrimControlAndBlanks(decoded);
    ThaiConversion result;
    SyllableTable table;
    if (!input.empty()) result = ConvertThaiWithRows(input, lists_, opts_, table);
    if (args_.json) {
      PrintJson(input, result, table, streams_.out);
    } else if (args_.format == "tsv") {
      PrintCellsTsv(number, SyllableCells(table.Rows()), streams_.out);
    } else {
      if (printed_ > 0) streams_.out << '\n';  // a blank line between results
      PrintText(result, streams_.out);
    }
    ++printed_;
  }

  const ThaiCommandArgs& args_;
  const ThaiOptions opts_;
  Streams& streams_;
  ThaiWordLists lists_;
  bool failed_ = false;
  BadInputReport badInputs_{streams_.err, kCommandName};
  long printed_ = 0;
  long lineNumber_ = 0;  // lines of standard input read so far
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
