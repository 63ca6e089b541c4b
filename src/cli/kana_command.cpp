#include "commands.h"

namespace quorvel::cli {

void AddKanaCommand(CLI::App& app, CommandAction& action) {
  auto* cmd = app.add_subcommand("kana", "Japanese kana to romaji, phonetic tokens and Thai script");
  cmd->callback([&action] { action = [](Streams&) { return 2; }; });
}

}  // namespace quorvel::cli
