// Start-up: one instance per user, the system folder and its warning.
#include "shell/gui/startup.h"

#include <QLockFile>
#include <QTemporaryDir>

#include "gui_test_support.h"
#include "shell/gui/copy_font.h"
#include "shell/gui/main_window.h"

namespace quorvel::test {

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void secondInstanceIsRefusedUntilTheFirstEnds() {
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("q.lock"));
    {
      SingleInstance first(lock);
      QVERIFY(first.TryAcquire());
      SingleInstance second(lock);
      QVERIFY(!second.TryAcquire());
    }
    SingleInstance third(lock);
    QVERIFY(third.TryAcquire());
  }

  void lockOfACrashedInstanceIsTakenOver() {
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("q.lock"));
    // What QLockFile leaves behind when its process dies: pid, app name, host.
    QFile stale(lock);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("999999999\nquorvel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    SingleInstance instance(lock);
    QVERIFY(instance.TryAcquire());
  }

  void systemFolderIsCreatedWithItsParents() {
    QTemporaryDir dir;
    FakeDesktop desktop;
    const std::filesystem::path sys = dir.filePath(QStringLiteral("a/b/Sys")).toStdString();
    const AppFolders folders = ResolveFolders(desktop, "/nowhere", sys);
    QVERIFY(std::filesystem::is_directory(sys));
    QCOMPARE(folders.systemFolder, sys);
    QVERIFY(desktop.warnings.isEmpty());
    ResolveFolders(desktop, "/nowhere", sys);  // present already: still no message
    QVERIFY(desktop.warnings.isEmpty());
  }

  void uncreatableSystemFolderWarnsAndTheWindowStillOpens() {
    QTemporaryDir dir;
    FakeDesktop desktop;
    // A file where a parent folder should be (root may write anywhere, so a
    // read-only parent would not stop the test user).
    QFile blocker(dir.filePath(QStringLiteral("config")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::filesystem::path sys =
        dir.filePath(QStringLiteral("config/Brenholt/Quorvel/Sys")).toStdString();
    const AppFolders folders = ResolveFolders(desktop, dir.path().toStdString(), sys);
    QCOMPARE(desktop.warnings,
             QStringList({QStringLiteral("システムフォルダが作れませんでした。")}));

    MainWindow window(folders, desktop);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The defaults, the copy font as installed here.
    Settings defaults = SetDefaults();
    defaults.IPAFont = CopyFontFamily(QString::fromStdU16String(defaults.IPAFont)).toStdU16String();
    QVERIFY(window.CurrentSettings() == defaults);
    QVERIFY(window.close());  // the settings cannot be written; the close completes
    QVERIFY(!window.isVisible());
    QCOMPARE(desktop.warnings.size(), 1);
  }
};

}  // namespace quorvel::test

QTEST_MAIN(quorvel::test::StartupTest)
#include "startup_test.moc"
