/*
 * Startup helpers: a lock file that lets only one instance per user run, folder resolution that
 * warns when the system folder cannot be created, and font substitutions that map font names the
 * window asks for onto fonts that may be installed instead.
 */
#include "shell/gui/startup.h"

#include <QDir>
#include <QFont>
#include <QStandardPaths>
#include <string>
#include <unistd.h>

#include "shell/folders.h"
#include "shell/gui/desktop.h"

namespace quorvel {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath) {
  // Only a dead owner makes the lock stale, however long the owner has run.
  lock_.setStaleLockTime(0);
}

bool SingleInstance::TryAcquire() {
  if (lock_.tryLock(0)) return true;
  // Only a live holder of the lock refuses the start; any other error, such as an unwritable
  // folder, lets the program run anyway.
  return lock_.error() != QLockFile::LockFailedError;
}

QString SingleInstance::DefaultLockPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  // The user id in the name gives each user a lock of their own; without a runtime folder, the
  // temp folder is used.
  return dir + QStringLiteral("/Brenholt.Quorvel.%1.lock").arg(::getuid());
}

AppFolders ResolveFolders(Desktop& desktop, const std::filesystem::path& installFolder,
                          const std::filesystem::path& systemFolder) {
  // A failure only warns, and the same folders are returned either way.
  if (!CreateSystemFolder(systemFolder))
    desktop.Warning(nullptr, QString::fromUtf16(kSystemFolderWarning));
  return {installFolder, systemFolder};
}

void InstallFontSubstitutes() {
  struct Row {
    const char* name;
    QStringList substitutes;
  };
  const Row rows[] = {
      {"Tahoma", {"Loma", "Tlwg Typo", "Noto Sans Thai", "DejaVu Sans"}},
      {"メイリオ", {"Noto Sans CJK JP", "IPAPGothic", "VL PGothic", "DejaVu Sans"}},
      {"MS UI Gothic", {"Noto Sans CJK JP", "IPAPGothic", "VL PGothic", "DejaVu Sans"}},
      {"Segoe UI", {"Charis SIL", "Doulos SIL", "DejaVu Sans", "Noto Sans"}},
      {"Times New Roman", {"Liberation Serif", "Nimbus Roman", "DejaVu Serif"}},
  };
  // Qt tries each family's substitutes in the listed order; the names are decoded from UTF-8
  // because one of them is Japanese.
  for (const Row& row : rows) QFont::insertSubstitutions(QString::fromUtf8(row.name), row.substitutes);
}

}  // namespace quorvel
