// Where the program finds its data and keeps its settings.
#pragma once

#include <filesystem>
#include <string>

namespace quorvel {

// The read-only data folder (holding tdata/, jdata/ and Readme.txt):
//  1. the repository's data/ when the program runs from its build tree;
//  2. Brenholt/Quorvel under $XDG_DATA_HOME (a user's own edited copy);
//  3. share/Brenholt/Quorvel beside the program's bin/ folder;
//  4. the first Brenholt/Quorvel under each of $XDG_DATA_DIRS;
//  5. <install prefix>/share/Brenholt/Quorvel.
std::filesystem::path FindInstallFolder();

// $XDG_CONFIG_HOME (default ~/.config) + /Brenholt/Quorvel/Sys. Not created here.
std::filesystem::path SystemFolderPath();

// Makes sure the folder exists, creating every missing parent. False (with
// error set) when it cannot be made.
bool CreateSystemFolder(const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace quorvel
