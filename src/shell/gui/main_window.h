// The main window: a tab widget with the Thai page and the Japanese page, and
// the bottom bar below them ("Option", "Google翻訳", "&Clear All", the
// character counter, "Readme", "終了"). The window loads the settings when
// made and saves them when closed; the pages do the conversions.
#pragma once

#include <QIcon>
#include <QWidget>

#include "shell/gui/failure_report.h"
#include "shell/gui/startup.h"
#include "shell/settings.h"

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace quorvel {

class Desktop;
class JapanesePage;
class ThaiPage;
class WindowPlacement;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // Defaults, then the settings file of folders.systemFolder, then the
  // controls. The window is shown by the caller.
  MainWindow(const AppFolders& folders, Desktop& desktop, QWidget* parent = nullptr);
  ~MainWindow() override;

  const Settings& CurrentSettings() const { return settings_; }
  const DataPaths& Paths() const { return paths_; }

  // Client height of the compact window: the bottom bar and the upper panel
  // of each page, the lower panels hidden.
  int CompactClientHeight() const;
  // Client height when the window's outer height (caption and frame
  // included) is outerHeight.
  int ClientHeightFor(int outerHeight) const;

  // The smallest client size: every caption whole, the compact height.
  QSize MinimumClientSize() const;
  // Client height from which the lower panels show in full.
  int OptionsClientHeight() const;
  bool OptionsShown() const { return optionsShown_; }

  static QString TranslationPage();
  // The window's icon: the drawings of dist/unix at 16 to 256 pixels.
  static QIcon AppIcon();

  ThaiPage& Thai() const { return *thaiPage_; }
  JapanesePage& Japanese() const { return *japanesePage_; }
  // The controls, for the tests.
  QTabWidget* Tabs() const { return tabs_; }
  QFrame* BottomBar() const { return bottomBar_; }
  QToolButton* OptionButton() const { return optionButton_; }
  QToolButton* TranslationButton() const { return translationButton_; }
  QToolButton* ClearAllButton() const { return clearAllButton_; }
  QLabel* Counter() const { return counter_; }
  QToolButton* ReadmeButton() const { return readmeButton_; }
  QPushButton* ExitButton() const { return exitButton_; }

 public slots:
  // "Option" / "Close": shows the lower panels of both pages in full, the
  // window grown to take them, or hides them, the window compact again.
  void ToggleOptions();
  // "&Clear All": empties the fields of the active page only.
  void ClearActivePage();
  // "Google翻訳": the web translation page in the browser.
  void OpenTranslationPage();
  // "Readme": the install folder's Readme.txt, when there is one.
  void OpenReadme();
  // The counter: the length, in UTF-16 code units, of the input of the page
  // in view (タイ語 or ひらがな).
  void CountInputInView();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildBottomBar();
  void ShowFirstTime();
  void PlaceWindow();
  void SetOptionsShown(bool shown);
  int ExpandedClientHeight() const;
  void SetTabOrder();
  void SaveSettingsOnClose();

  AppFolders folders_;
  Desktop& desktop_;
  Settings settings_;
  DataPaths paths_;
  FailureReport report_;
  WindowPlacement* placement_ = nullptr;
  bool shown_ = false;
  bool optionsShown_ = false;

  QTabWidget* tabs_ = nullptr;
  ThaiPage* thaiPage_ = nullptr;
  JapanesePage* japanesePage_ = nullptr;
  QFrame* bottomBar_ = nullptr;
  QToolButton* optionButton_ = nullptr;
  QToolButton* translationButton_ = nullptr;
  QToolButton* clearAllButton_ = nullptr;
  QLabel* counter_ = nullptr;
  QToolButton* readmeButton_ = nullptr;
  QPushButton* exitButton_ = nullptr;
};

}  // namespace quorvel
