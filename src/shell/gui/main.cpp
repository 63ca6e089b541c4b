// The desktop program: one instance per user, the two folders, the window.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "shell/folders.h"
#include "shell/gui/desktop.h"
#include "shell/gui/main_window.h"
#include "shell/gui/startup.h"

int main(int argc, char** argv) {
  // A second start ends at once, silently; the running window stays as it is.
  quorvel::SingleInstance instance;
  if (!instance.TryAcquire()) return 0;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorvel"));
  QApplication::setOrganizationName(QStringLiteral("Brenholt"));
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quorvel.Quorvel"));
  quorvel::InstallFontSubstitutes();
  // Qt's own texts (the edit fields' menus, the buttons of the boxes) in the
  // user's language, as in the other programs of the desktop.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtTexts);

  quorvel::SystemDesktop desktop;
  const quorvel::AppFolders folders = quorvel::ResolveFolders(
      desktop, quorvel::FindInstallFolder(), quorvel::SystemFolderPath());
  quorvel::MainWindow window(folders, desktop);
  window.show();
  return app.exec();
}
