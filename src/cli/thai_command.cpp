#include "commands.h"

namespace quorvel::cli {

void AddThaiCommand(CLI::App& app, CommandAction& action) {
  auto* cmd = app.add_subcommand("thai", "Thai text to syllables, IPA, katakana and rule numbers");
  cmd->callback([&action] { action = [](Streams&) { return 2; }; });
}

}  // namespace quorvel::cli
