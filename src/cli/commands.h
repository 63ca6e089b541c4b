// The subcommands of quorvel-cli. Each registers itself on the application;
// main() only parses the arguments and runs what was chosen.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>

#include "shell/option_table.h"

namespace quorvel::cli {

// Streams the commands read from and write to (tests pass string streams).
struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool inIsTerminal = false;
  bool outIsTerminal = false;  // a terminal gets each result at once
};

// Each Add...Command registers a subcommand and returns the action to run when
// it was chosen; the action returns the process exit status.
using CommandAction = std::function<int(Streams&)>;

void AddThaiCommand(CLI::App& app, CommandAction& action);
void AddKanaCommand(CLI::App& app, CommandAction& action);

// Adds a flag for each option of the page, as the option table names it.
void AddOptionFlags(CLI::App& command, OptionPage page, ConversionOptions& options);

// Parses argv and runs the chosen command. Used by main() and by the tests.
int CommandLineMain(int argc, const char* const* argv, Streams& streams);

}  // namespace quorvel::cli
