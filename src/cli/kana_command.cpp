// quorvel-cli kana: Japanese kana through the three table steps to Thai script.
#include <cctype>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "input_lines.h"
#include "japanese/japanese.h"
#include "japanese/kanji_step.h"
#include "japanese/mecab/mecab_analyzer.h"
#include "text/text_file.h"
#include "shell/folders.h"
#include "shell/option_table.h"

namespace quorvel::cli {

namespace {

struct KanaArgs {
  ConversionOptions options;  // set by the flags of the option table
  std::string properNouns;  // yes, no, ask; empty: ask on a terminal, else no
  bool json = false;
  bool readingOnly = false;
  std::string dataDir;
  std::vector<std::string> texts;
};

// The lines of one conversion, as the window's fields hold them.
struct KanaLines {
  Text kana;          // the ひらがな field: the input, or its reading when it held kanji
  bool read = false;  // the input held kanji
  Text romaji;
  Text phonetic;
  Text thai;
};

KanaLines Convert(TextView kana, const JapaneseTables& tables, const JapaneseOptions& opts,
                  const ProperNounQuestion& ask) {
  KanaLines lines;
  lines.kana = Text(kana);
  lines.romaji = KanaToRomaji(kana, tables, ask);
  // Without rome_ipa.txt the phonetic step does nothing and its field stays as
  // it was: empty, for a fresh conversion.
  const StepResult phonetic = RomajiToPhonetic(lines.romaji, tables, opts);
  if (phonetic.status == StepResult::Status::Done) lines.phonetic = phonetic.text;
  lines.thai = PhoneticToThai(lines.phonetic, tables);
  return lines;
}

bool IsYes(std::string answer) {
  while (!answer.empty() && (answer.back() == '\r' || answer.back() == ' ')) answer.pop_back();
  while (!answer.empty() && answer.front() == ' ') answer.erase(0, 1);
  for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return answer == "y" || answer == "yes" || answer == "はい";
}

// Puts the question on the error stream and reads the answer from in; no
// answer (end of input) is No.
ProperNounQuestion AskOn(std::istream& in, std::ostream& err) {
  return [&in, &err](const Text& message) {
    err << TextToUtf8(message) << " [y/N] " << std::flush;
    std::string answer;
    if (ReadInputLine(in, answer, kMaxLineBytes) == LineRead::End) {
      err << '\n';
      return false;
    }
    return IsYes(answer);
  };
}

void Print(Streams& s, const KanaArgs& args, const std::string& input, const KanaLines& lines,
           bool first) {
  if (args.readingOnly) {
    if (args.json)
      s.out << nlohmann::ordered_json{{"input", input}, {"kana", TextToUtf8(lines.kana)}}.dump(
                   -1, ' ', false, nlohmann::json::error_handler_t::replace)
            << '\n';
    else
      s.out << TextToUtf8(lines.kana) << '\n';
  } else if (args.json) {
    const nlohmann::ordered_json row = {{"input", input},
                                        {"kana", TextToUtf8(lines.kana)},
                                        {"romaji", TextToUtf8(lines.romaji)},
                                        {"phonetic", TextToUtf8(lines.phonetic)},
                                        {"thai", TextToUtf8(lines.thai)}};
    s.out << row.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  } else {
    if (!first) s.out << '\n';
    if (lines.read) s.out << "ひらがな：" << TextToUtf8(lines.kana) << '\n';
    s.out << "ローマ字：" << TextToUtf8(lines.romaji) << '\n'
          << "発音記号：" << TextToUtf8(lines.phonetic) << '\n'
          << "タイ文字：" << TextToUtf8(lines.thai) << '\n';
  }
  s.out.flush();
}

// One input that is not text: told on the error stream (and, for --json, as an
// object in its place so that output lines stay in step with input lines).
void PrintBadInput(Streams& s, BadInputReport& report, const KanaArgs& args,
                   const std::string& where, const std::string& why) {
  report.Add(where, why);
  if (args.json) {
    s.out << nlohmann::json{{"error", where + ": " + why}}.dump() << '\n';
    s.out.flush();
  }
}

// Decodes one input; nullopt (with the reason) when it is not UTF-8 text.
std::optional<Text> DecodeInput(const std::string& bytes, std::string& why) {
  bool ok = true;
  Text text = Utf8ToText(bytes, &ok);
  if (!ok) {
    why = "not valid UTF-8";
    return std::nullopt;
  }
  if (text.find(u'\0') != Text::npos) {
    why = "contains a NUL character";
    return std::nullopt;
  }
  return text;
}

int RunKana(const KanaArgs& args, Streams& s) {
  const std::filesystem::path dataDir =
      args.dataDir.empty() ? FindInstallFolder() : std::filesystem::path(args.dataDir);
  const std::filesystem::path jdata = dataDir / "jdata";
  std::error_code ec;
  if (!std::filesystem::is_directory(jdata, ec)) {
    s.err << "quorvel-cli kana: no jdata folder in " << dataDir.string() << '\n';
    return 1;
  }
  const JapaneseFiles files = JapaneseFiles::InFolder(jdata);
  std::string error;
  std::optional<JapaneseTables> tables = LoadJapaneseTables(files, error);
  if (!tables) {
    s.err << "quorvel-cli kana: cannot read " << error << '\n';
    return 1;
  }
  if (!tables->romeIpa)
    s.err << "quorvel-cli kana: " << files.romeIpa.string()
          << " does not exist: the phonetic and Thai lines stay empty\n";

  // The kanji reader: the reading list, then MeCab when this build has it,
  // opened when first needed (MeCab's dictionary is large).
  std::optional<KanjiTables> kanji = LoadKanjiTables(KanjiFiles::InFolder(jdata), nullptr, error);
  if (!kanji) {
    s.err << "quorvel-cli kana: cannot read " << error << '\n';
    return 1;
  }
  for (const std::string& warning : kanji->warnings)
    s.err << "quorvel-cli kana: " << warning << " (line skipped)\n";
  std::optional<KanjiReader> reader;
  std::string mecabError;
  auto kanjiReader = [&]() -> const KanjiReader& {
    if (!reader)
      reader.emplace(kanji->reader.List(), OpenMecab(DefaultMecabDictionary(), mecabError));
    return *reader;
  };
  if (args.options.japanese.officialSpelling)
    AddThaiSpellings(tables->properNouns, kanji->thaiSpellings, kanjiReader());

  // Answers come from standard input unless it carries the texts; then from
  // the terminal.
  const bool fromArgs = !args.texts.empty();
  const std::string mode =
      !args.properNouns.empty() ? args.properNouns : (s.inIsTerminal ? "ask" : "no");
  std::unique_ptr<std::ifstream> tty;
  ProperNounQuestion ask;
  if (mode == "yes") {
    ask = [](const Text&) { return true; };
  } else if (mode == "no") {
    ask = [](const Text&) { return false; };
  } else if (fromArgs || s.inIsTerminal) {
    ask = AskOn(s.in, s.err);
  } else {
    tty = std::make_unique<std::ifstream>("/dev/tty");
    if (*tty) {
      ask = AskOn(*tty, s.err);
    } else {
      s.err << "quorvel-cli kana: no terminal to ask about proper nouns: answering No\n";
      ask = [](const Text&) { return false; };
    }
  }

  const JapaneseOptions& opts = args.options.japanese;
  BadInputReport badInputs(s.err, "quorvel-cli kana");
  bool first = true;
  bool unread = false;
  bool toldNoMecab = false;
  auto convert = [&](const std::string& bytes, const std::string& where) {
    std::string why;
    const std::optional<Text> text = DecodeInput(bytes, why);
    if (!text) {
      PrintBadInput(s, badInputs, args, where, why);
      return;
    }
    // Text that holds kanji is read into kana first; kana go on as they are.
    const bool holdsKanji = HoldsKanji(*text);
    if (holdsKanji && !kanjiReader().HasAnalyzer() && !toldNoMecab) {
      s.err << "quorvel-cli kana: " << mecabError << '\n';
      toldNoMecab = true;
    }
    const KanjiReading reading = holdsKanji ? kanjiReader().Read(*text) : KanjiReading{*text, {}};
    for (const UnreadPiece& piece : reading.unread)
      s.err << "quorvel-cli kana: " << where << ": cannot read " << DescribeUnread(piece)
            << ", kept as written\n";
    unread = unread || !reading.unread.empty();
    KanaLines lines;
    if (args.readingOnly)
      lines.kana = reading.kana;
    else
      lines = Convert(reading.kana, *tables, opts, ask);
    lines.read = holdsKanji;
    Print(s, args, bytes, lines, first);
    first = false;
  };

  if (fromArgs) {
    for (size_t i = 0; i < args.texts.size(); ++i)
      convert(args.texts[i], "argument " + std::to_string(i + 1));
  } else {
    if (s.inIsTerminal) s.err << "Type kana or kanji, one line per conversion; end with Ctrl-D.\n";
    ForEachInputLine(s.in, convert, [&](const std::string& where) {
      PrintBadInput(s, badInputs, args, where, kTooLongMessage);
    });
  }
  badInputs.Finish();
  return badInputs.Any() || unread ? 1 : 0;
}

}  // namespace

void AddKanaCommand(CLI::App& app, CommandAction& action) {
  auto* cmd = app.add_subcommand(
      "kana",
      "Japanese kana, kanji or mixed text to romaji, phonetic tokens and Thai script (each "
      "TEXT, else each line of standard input); text that holds kanji is read into kana "
      "first (kanji_readings.txt, then MeCab)");
  auto args = std::make_shared<KanaArgs>();
  AddOptionFlags(*cmd, OptionPage::Japanese, args->options);
  cmd->add_option("--proper-nouns", args->properNouns,
                  "answer to the proper-noun questions: yes, no or ask (default: ask on a "
                  "terminal, no for piped input)")
      ->check(CLI::IsMember({"yes", "no", "ask"}));
  cmd->add_flag("--json", args->json,
                "one JSON object per input: input, kana (the reading used), romaji, phonetic, thai "
                "(for an input that is not text: error)");
  cmd->add_flag("--reading-only", args->readingOnly,
                "print only the reading in kana of each input (with --json: input, kana)");
  cmd->add_option("--data", args->dataDir, "the data folder that holds jdata/");
  cmd->add_option("TEXT", args->texts, "kana to convert");
  cmd->callback([&action, args] { action = [args](Streams& s) { return RunKana(*args, s); }; });
}

}  // namespace quorvel::cli
