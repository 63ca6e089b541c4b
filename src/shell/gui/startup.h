// Start-up pieces of the program that main() strings together: one instance
// per user, the two folders, and the stand-ins for the window's font names.
#pragma once

#include <QLockFile>
#include <QString>
#include <filesystem>

namespace quorvel {

class Desktop;

inline constexpr char16_t kSystemFolderWarning[] = u"システムフォルダが作れませんでした。";

struct AppFolders {
  std::filesystem::path installFolder;  // read-only data: tdata/, jdata/, Readme.txt
  std::filesystem::path systemFolder;   // the settings file
};

// Marks that an instance runs, for as long as the object lives. The lock of an
// instance that crashed is taken over.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& lockPath = DefaultLockPath());
  // False when another live instance holds the lock. A lock that cannot be
  // made at all (no writable folder) does not keep the program from starting.
  bool TryAcquire();

  static QString DefaultLockPath();

 private:
  QLockFile lock_;
};

// Install and system folders; the system folder is created with its parents,
// and when that fails the warning is shown and start-up goes on.
AppFolders ResolveFolders(Desktop& desktop, const std::filesystem::path& installFolder,
                          const std::filesystem::path& systemFolder);

// The window names Windows fonts (Tahoma, メイリオ, Segoe UI, MS UI Gothic,
// Times New Roman); each gets free fonts that cover the same scripts.
void InstallFontSubstitutes();

}  // namespace quorvel
