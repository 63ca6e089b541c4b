#include "shell/gui/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QImageReader>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>

#include "shell/gui/copy_font.h"
#include "shell/gui/desktop.h"
#include "shell/gui/edit_field.h"
#include "shell/gui/japanese_page.h"
#include "shell/gui/panel_builder.h"
#include "shell/gui/qt_text.h"
#include "shell/gui/thai_page.h"
#include "shell/gui/window_placement.h"

#ifndef QUORVEL_TRANSLATION_PAGE
#define QUORVEL_TRANSLATION_PAGE "https://translate.google.com/?sl=th&tl=ja&op=translate"
#endif

namespace quorvel {

namespace {

// The window as designed: client area, outer width and the height "Option"
// opens it to.
constexpr int kDesignedClientWidth = 634;
constexpr int kOuterWidth = 650;
// Expanded: the option panels, and the Thai page's syllable view under them.
constexpr int kExpandedOuterHeight = 430 + ThaiPage::kCellViewHeight;
constexpr int kBottomBarHeight = 45;
constexpr int kCounterLeft = 380;

}  // namespace

QIcon MainWindow::AppIcon() {
  QIcon icon;
  if (QImageReader::supportedImageFormats().contains("svg"))
    icon.addFile(QStringLiteral(":/quorvel/io.github.quorvel.Quorvel.svg"));
  for (const int size : {16, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/quorvel/quorvel-%1.png").arg(size), QSize(size, size));
  return icon;
}

// ---- Creation ----------------------------------------------------------------

MainWindow::MainWindow(const AppFolders& folders, Desktop& desktop, QWidget* parent)
    : QWidget(parent), folders_(folders), desktop_(desktop), report_(desktop, this) {
  settings_ = SetDefaults();
  paths_ = BuildDataPaths(folders_.installFolder);
  const SettingsLoadResult load = LoadSettings(folders_.systemFolder, settings_);
  if (load.state == SettingsLoadState::Unreadable)
    qWarning("Settings not read, defaults used: %s", load.error.c_str());

  // The copy font as installed: a name from an older file or another system
  // ("Segoe UI") becomes the family the line is really shown and copied in.
  settings_.IPAFont = ToText(CopyFontFamily(ToQ(settings_.IPAFont)));

  placement_ = new WindowPlacement(this, kOuterWidth);
  setFont(WindowFont());
  setWindowIcon(AppIcon());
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

  connect(thaiPage_, &ThaiPage::CopyFontChanged, japanesePage_, &JapanesePage::SetCopyFamily);
  connect(thaiPage_, &ThaiPage::InputChanged, this, &MainWindow::CountInputInView);
  connect(japanesePage_->KanaInput(), &QLineEdit::textChanged, this, &MainWindow::CountInputInView);
  connect(tabs_, &QTabWidget::currentChanged, this, &MainWindow::CountInputInView);
  SetOptionsShown(false);
  SetTabOrder();
}

// The eye's order: the tabs, the page in view row by row, the bottom bar.
void MainWindow::SetTabOrder() {
  std::vector<QWidget*> order = {tabs_->tabBar()};
  for (QWidget* w : thaiPage_->TabOrder()) order.push_back(w);
  for (QWidget* w : japanesePage_->TabOrder()) order.push_back(w);
  for (QWidget* w : std::initializer_list<QWidget*>{optionButton_, translationButton_,
                                                    clearAllButton_, readmeButton_, exitButton_})
    order.push_back(w);
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildBottomBar() {
  using enum Anchor;
  bottomBar_ = MakePanel(this, false);
  bottomBar_->setFixedHeight(kBottomBarHeight);
  PanelBuilder bar(bottomBar_, kDesignedClientWidth);
  optionButton_ = bar.Button(u"Option", {8, 7, 90, 28}, None);
  translationButton_ = bar.Button(u"&Google翻訳", {100, 7, 90, 28}, None);
  clearAllButton_ = bar.Button(u"&Clear All", {192, 7, 90, 28}, None);
  counter_ = bar.Label(u"0文字", {kCounterLeft, 12});
  readmeButton_ = bar.Button(u"&Readme", {442, 8, 90, 28}, Right);
  exitButton_ = bar.Push(u"終了", {534, 8, 90, 28}, Right);
  optionButton_->setCheckable(true);  // stays down until clicked again

  QFont small = counter_->font();
  small.setPointSize(8);
  counter_->setFont(small);
  counter_->setMinimumWidth(56);  // room for "99999文字" as it grows
  counter_->adjustSize();
  bar.Pin(counter_);  // keeps clear of Readme when the window narrows

  GiveKeys(optionButton_, QKeySequence(Qt::ALT | Qt::Key_O),
           QStringLiteral("オプションと使用法の欄を開く・閉じる"));
  GiveKeys(translationButton_, QKeySequence(Qt::ALT | Qt::Key_G),
           QStringLiteral("Google翻訳をブラウザで開く"));
  GiveKeys(clearAllButton_, QKeySequence(Qt::ALT | Qt::Key_C),
           QStringLiteral("このページの欄を空にする"));
  GiveKeys(readmeButton_, QKeySequence(Qt::ALT | Qt::Key_R), QStringLiteral("Readme を開く"));
  GiveKeys(exitButton_, QKeySequence(Qt::CTRL | Qt::Key_Q), QStringLiteral("終了"));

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

// The width that keeps every caption whole and the counter clear of
// "&Clear All", never more than the designed width; the compact height.
QSize MainWindow::MinimumClientSize() const {
  int page = 0;
  for (const QWidget* p :
       {static_cast<const QWidget*>(thaiPage_), static_cast<const QWidget*>(japanesePage_)})
    for (const QWidget* w : p->findChildren<QWidget*>())
      if (qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w))
        page = std::max(page, w->geometry().right() + 1 + 8);
  const int pageBorders = kDesignedClientWidth - kDesignedPageWidth;
  const int bar =
      clearAllButton_->geometry().right() + 1 + 8 + (kDesignedClientWidth - kCounterLeft);
  return {std::min(kDesignedClientWidth, std::max(page + pageBorders, bar)), CompactClientHeight()};
}

// Height the lower panels need to show in full, above the compact window.
int MainWindow::OptionsClientHeight() const {
  int lower = 0;
  for (const QFrame* panel : {thaiPage_->OptionPanel(), japanesePage_->LowerPanel()})
    for (const QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      lower = std::max(lower, w->geometry().bottom() + 1 + 8);
  return CompactClientHeight() + lower;
}

// Width 650 and the compact height (expanded when "Option" is down), at the
// saved place or centred.
void MainWindow::PlaceWindow() {
  setMinimumSize(MinimumClientSize());
  const int clientHeight =
      optionButton_->isChecked() ? ExpandedClientHeight() : CompactClientHeight();
  placement_->Place({settings_.MainLeft, settings_.MainTop}, clientHeight);
}

int MainWindow::ExpandedClientHeight() const {
  return std::max(ClientHeightFor(kExpandedOuterHeight), OptionsClientHeight());
}

// The button's state is already the new one.
void MainWindow::ToggleOptions() {
  const bool shown = optionButton_->isChecked();
  if (isMaximized() || isFullScreen()) showNormal();
  SetOptionsShown(shown);
  placement_->SetClientHeight(shown ? ExpandedClientHeight() : CompactClientHeight());
}

void MainWindow::SetOptionsShown(bool shown) {
  optionsShown_ = shown;
  optionButton_->setChecked(shown);
  optionButton_->setText(shown ? QStringLiteral("Close") : QStringLiteral("Option"));
  thaiPage_->ShowOptionPanel(shown);
  japanesePage_->ShowLowerPanel(shown);
}

// A window made tall enough shows the lower panels in full, and hides them
// again when made lower; the button says which.
void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!shown_) return;
  const bool roomy = height() >= OptionsClientHeight();
  if (roomy != optionsShown_) SetOptionsShown(roomy);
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

void MainWindow::CountInputInView() {
  const QString text =
      tabs_->currentIndex() == 1 ? japanesePage_->KanaInput()->text() : thaiPage_->Input()->text();
  counter_->setText(QString::number(text.size()) + QStringLiteral("文字"));
  QPalette black = counter_->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  counter_->setPalette(black);
}

}  // namespace quorvel
