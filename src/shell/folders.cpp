/*
 * Locates the program's read-only data folder and its settings folder from XDG variables, the home
 * folder, the running executable and build-time paths. FindInstallFolder tries its candidates in a
 * fixed order and returns the first existing directory; the last, the install path, is returned
 * unchecked. SystemFolderPath only composes a path, and CreateSystemFolder is what makes it exist.
 * Directory checks use the error_code overloads, so a check that fails counts as the folder not
 * being there.
 */
#include "shell/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace quorvel {

namespace {

// An XDG base folder from the environment; relative values count as unset,
// as the base-directory rules ask.
std::filesystem::path EnvPath(const char* name) {
  // Unset, empty and relative values all give an empty path (e.g. XDG_DATA_HOME=share), so callers
  // fall back to their defaults.
  const char* v = std::getenv(name);
  if (!v || !*v) return {};
  std::filesystem::path p(v);
  return p.is_absolute() ? p : std::filesystem::path();
}

// $HOME, else the home folder of the password entry, else "/".
std::filesystem::path HomeFolder() {
  auto home = EnvPath("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir)
    return pw->pw_dir;
  return "/";
}

bool IsDir(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_directory(p, ec);
}

std::filesystem::path ExecutablePath() {
  std::error_code ec;
  // Resolves the Linux /proc link to the running executable; on any failure the empty path stands
  // for unknown.
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe;
}

// True when this process's executable lies inside the build tree.
bool RunningFromBuildTree() {
  std::error_code ec;
  const auto exe = ExecutablePath();
  if (exe.empty()) return false;
  const auto build = std::filesystem::weakly_canonical(QUORVEL_BINARY_DIR, ec);
  if (ec) return false;
  // E.g. build /b and exe /b/bin/quorvel give bin/quorvel, inside; exe /usr/bin/quorvel gives a
  // path starting with .., outside.
  const auto rel = exe.lexically_relative(build);
  return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

std::filesystem::path FindInstallFolder() {
  if (RunningFromBuildTree() && IsDir(QUORVEL_SOURCE_DATA_DIR)) return QUORVEL_SOURCE_DATA_DIR;
  const std::filesystem::path sub = std::filesystem::path("Brenholt") / "Quorvel";
  auto dataHome = EnvPath("XDG_DATA_HOME");
  if (dataHome.empty()) dataHome = HomeFolder() / ".local" / "share";
  if (!dataHome.empty() && IsDir(dataHome / sub)) return dataHome / sub;
  // <prefix>/bin/quorvel beside <prefix>/share/Brenholt/Quorvel, wherever installed.
  if (const auto exe = ExecutablePath(); !exe.empty()) {
    // E.g. /opt/q/bin/quorvel gives /opt/q/share/Brenholt/Quorvel.
    const auto beside = exe.parent_path().parent_path() / "share" / sub;
    if (IsDir(beside)) return beside;
  }
  // Unset and empty both take the base-directory default list.
  std::string dirs = std::getenv("XDG_DATA_DIRS") ? std::getenv("XDG_DATA_DIRS") : "";
  if (dirs.empty()) dirs = "/usr/local/share/:/usr/share/";
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t colon = dirs.find(':', start);
    const std::string dir =
        dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    // Empty entries, as in /a::/b or after a trailing colon, are skipped.
    if (!dir.empty() && IsDir(std::filesystem::path(dir) / sub))
      return std::filesystem::path(dir) / sub;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return QUORVEL_INSTALL_DATA_DIR;
}

std::filesystem::path SystemFolderPath() {
  auto config = EnvPath("XDG_CONFIG_HOME");
  if (config.empty()) config = HomeFolder() / ".config";
  return config / "Brenholt" / "Quorvel" / "Sys";
}

bool CreateSystemFolder(const std::filesystem::path& folder, std::string* error) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  std::filesystem::create_directories(folder, ec);
  if (!ec && std::filesystem::is_directory(folder)) return true;
  if (error) *error = folder.string() + ": " + (ec ? ec.message() : "not a folder");
  return false;
}

}  // namespace quorvel
