/*
 * Runs the command line over the standard streams, noting whether input and output are terminals.
 */
#include "commands.h"

#include <unistd.h>

#include <iostream>

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  quorvel::cli::Streams streams{std::cin, std::cout, std::cerr, ::isatty(0) != 0,
                                  ::isatty(1) != 0};
  return quorvel::cli::CommandLineMain(argc, argv, streams);
}
