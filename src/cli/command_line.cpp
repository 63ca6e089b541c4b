/*
 * Builds the quorvel-cli application and requires exactly one subcommand. Each Add...Command fills
 * in the action to run. A parse error becomes CLI11's own exit status.
 */
#include "commands.h"

#include <iostream>

namespace quorvel::cli {

void AddOptionFlags(CLI::App& command, OptionPage page, ConversionOptions& options) {
  for (const OptionRow& row : OptionTable()) {
    if (row.page != page) continue;
    command.add_flag_callback(
        row.flag, [&row, &options] { row.In(options) = row.flagMeans; }, row.help);
  }
}

int CommandLineMain(int argc, const char* const* argv, Streams& streams) {
  CLI::App app{"Quorvel: Thai pronunciation and Japanese-to-Thai script conversion", "quorvel-cli"};
  app.require_subcommand(1);
  CommandAction action;
  AddThaiCommand(app, action);
  AddKanaCommand(app, action);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e, streams.out, streams.err);
  }
  // If no command set an action, the exit status is 2.
  return action ? action(streams) : 2;
}

}  // namespace quorvel::cli
