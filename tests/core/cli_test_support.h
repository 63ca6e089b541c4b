// Runs quorvel-cli's commands in the test process, with standard input and
// output held in strings.
#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"

namespace quorvel::cli_test {

struct CliResult {
  int status;
  std::string out, err;
};

// args are what follows the program's name: {"thai", "--json", "สบาย"}.
inline CliResult RunCli(std::vector<std::string> args, const std::string& input = "",
                        bool inIsTerminal = false) {
  args.insert(args.begin(), "quorvel-cli");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::istringstream in(input);
  std::ostringstream out, err;
  cli::Streams streams{in, out, err, inIsTerminal};
  const int status = cli::CommandLineMain(static_cast<int>(argv.size()), argv.data(), streams);
  return {status, out.str(), err.str()};
}

// One object per output line of --json.
inline std::vector<nlohmann::json> JsonLines(const std::string& out) {
  std::vector<nlohmann::json> objects;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) objects.push_back(nlohmann::json::parse(line));
  return objects;
}

}  // namespace quorvel::cli_test
