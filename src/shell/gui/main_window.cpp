#include "shell/gui/main_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <system_error>

#include "shell/gui/desktop.h"
#include "shell/gui/japanese_page.h"
#include "shell/gui/panel_builder.h"
#include "shell/gui/thai_page.h"
#include "shell/gui/window_placement.h"

#ifndef QUORVEL_TRANSLATION_PAGE
#define QUORVEL_TRANSLATION_PAGE "https://translate.google.com/?sl=th&tl=ja&op=translate"
#endif

namespace quorvel {

namespace {

// The window as designed: client area, outer width and the most it grows to.
constexpr int kDesignedClientWidth = 634;
constexpr int kOuterWidth = 650;
// Expanded: the option panels, and the Thai page's syllable view under them.
constexpr int kExpandedOuterHeight = 430 + ThaiPage::kCellViewHeight;
constexpr int kBottomBarHeight = 45;

}  // namespace

// ---- Creation ----------------------------------------------------------------

MainWindow::MainWindow(const AppFolders& folders, Desktop& desktop, QWidget* parent)
    : QWidget(parent), folders_(folders), desktop_(desktop), report_(desktop, this) {
  settings_ = SetDefaults();
  paths_ = BuildDataPaths(folders_.installFolder);
  const SettingsLoadResult load = LoadSettings(folders_.systemFolder, settings_);
  if (load.state == SettingsLoadState::Unreadable)
    qWarning("Settings not read, defaults used: %s", load.error.c_str());

  placement_ = new WindowPlacement(this, kOuterWidth, kExpandedOuterHeight);
  setFont(WindowFont());
  setMaximumHeight(kExpandedOuterHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The compact window squeezes the lower panels to nothing, borders included.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  tabs_ = new QTabWidget(this);
  tabs_->setFont(WindowFont());
  layout->addWidget(tabs_, 1);
  // Made inside the tab widget so that their controls size to its font.
  thaiPage_ = new ThaiPage(settings_, paths_, report_, tabs_);
  tabs_->addTab(thaiPage_, QStringLiteral("タイ語発音変換"));
  japanesePage_ = new JapanesePage(settings_, paths_, report_, tabs_);
  tabs_->addTab(japanesePage_, QStringLiteral("日本語タイ文字変換"));
  BuildBottomBar();
  layout->addWidget(bottomBar_);
  resize(kDesignedClientWidth, kBottomBarHeight + ThaiPage::kUpperHeight + 200);

  connect(thaiPage_, &ThaiPage::InputChanged, this, &MainWindow::CountThaiInput);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildBottomBar() {
  using enum Anchor;
  bottomBar_ = MakePanel(this, false);
  bottomBar_->setFixedHeight(kBottomBarHeight);
  PanelBuilder bar(bottomBar_, kDesignedClientWidth);
  optionButton_ = bar.Button(u"Option", {8, 7, 90, 28}, None);
  translationButton_ = bar.Button(u"Google翻訳", {100, 7, 90, 28}, None);
  clearAllButton_ = bar.Button(u"&Clear All", {192, 7, 90, 28}, None);
  counter_ = bar.Label(u"0文字", {380, 12});
  readmeButton_ = bar.Button(u"Readme", {442, 8, 90, 28}, Right);
  exitButton_ = bar.Push(u"終了", {534, 8, 90, 28}, Right);
  optionButton_->setCheckable(true);  // stays down until clicked again

  QFont small = counter_->font();
  small.setPointSize(8);
  counter_->setFont(small);
  counter_->adjustSize();

  connect(optionButton_, &QToolButton::clicked, this, &MainWindow::ToggleOptions);
  connect(translationButton_, &QToolButton::clicked, this, &MainWindow::OpenTranslationPage);
  connect(clearAllButton_, &QToolButton::clicked, this, &MainWindow::ClearActivePage);
  connect(readmeButton_, &QToolButton::clicked, this, &MainWindow::OpenReadme);
  connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
}

// ---- Size and place ------------------------------------------------------------

int MainWindow::CompactClientHeight() const {
  // The tab widget's own height above its pages (tab row and borders).
  int tabs = tabs_->height() - tabs_->currentWidget()->height();
  if (tabs <= 0 || tabs > 100) tabs = tabs_->tabBar()->sizeHint().height() + 4;
  return kBottomBarHeight + ThaiPage::kUpperHeight + tabs;
}

int MainWindow::ClientHeightFor(int outerHeight) const {
  return placement_->ClientHeightFor(outerHeight);
}

// Width 650 and the compact height (expanded when "Option" is down), at the
// saved place or centred.
void MainWindow::PlaceWindow() {
  const int clientHeight =
      optionButton_->isChecked() ? ClientHeightFor(kExpandedOuterHeight) : CompactClientHeight();
  placement_->Place({settings_.MainLeft, settings_.MainTop}, clientHeight);
}

void MainWindow::ToggleOptions() {
  if (optionButton_->isChecked()) {
    placement_->SetClientHeight(ClientHeightFor(kExpandedOuterHeight));
    optionButton_->setText(QStringLiteral("Close"));
  } else {
    placement_->SetClientHeight(CompactClientHeight());
    optionButton_->setText(QStringLiteral("Option"));
  }
}

// ---- Show and close ------------------------------------------------------------

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  placement_->PlaceAgainWhenFramed([this] { PlaceWindow(); });
  ShowFirstTime();
}

// The window always opens compact, on the tab that was active at the last
// close, with the focus in that tab's input.
void MainWindow::ShowFirstTime() {
  setWindowTitle(QStringLiteral("Quorvel   Ver 4.1"));
  PlaceWindow();
  if (settings_.FTK_Flg) {
    tabs_->setCurrentIndex(0);
    thaiPage_->FocusInput();
  } else {
    tabs_->setCurrentIndex(1);
    japanesePage_->FocusInput();
  }
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  placement_->FrameMayBeKnown();
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) placement_->FrameMayBeKnown();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  SaveSettingsOnClose();
  event->accept();
}

void MainWindow::SaveSettingsOnClose() {
  settings_.MainLeft = x();  // the frame's top left, like the place restored
  settings_.MainTop = y();
  settings_.FTK_Flg = tabs_->currentIndex() == 0;
  std::string error;
  if (SaveSettings(folders_.systemFolder, settings_, &error)) return;
  qWarning("Settings not saved: %s", error.c_str());
  // Without a system folder the warning came at start-up already.
  std::error_code ec;
  if (std::filesystem::is_directory(folders_.systemFolder, ec))
    desktop_.Warning(
        this, QStringLiteral("設定を保存できませんでした。\n") + QString::fromStdString(error));
}

// ---- Bottom bar ---------------------------------------------------------------

void MainWindow::ClearActivePage() {
  if (tabs_->currentIndex() == 1)
    japanesePage_->Clear();
  else
    thaiPage_->Clear();
}

QString MainWindow::TranslationPage() { return QStringLiteral(QUORVEL_TRANSLATION_PAGE); }

void MainWindow::OpenTranslationPage() { desktop_.Open(QUrl(TranslationPage())); }

void MainWindow::OpenReadme() {
  std::error_code ec;
  if (std::filesystem::is_regular_file(paths_.readme, ec))
    desktop_.Open(QUrl::fromLocalFile(QString::fromStdString(paths_.readme.string())));
}

void MainWindow::CountThaiInput(const QString& text) {
  counter_->setText(QString::number(text.size()) + QStringLiteral("文字"));
  QPalette black = counter_->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  counter_->setPalette(black);
  counter_->adjustSize();
}

}  // namespace quorvel
