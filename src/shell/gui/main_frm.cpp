/*
 * The main window, TMainFrm, is built from constexpr control tables. BuildPanel makes each control
 * from its row and names it; the page builders then find the controls again by name with findChild
 * to fill the member pointers, so a name must match between a table and its lookup. The
 * constructor takes the defaults and overlays the saved settings before building, connecting and
 * filling the controls, because InitControls reads those settings. The Thai tab converts in one
 * press into five output fields; on the Japanese tab three steps each write the next field. Sizes
 * are kept in outer, framed terms: FrameExtra measures the window manager's frame, PlaceWindow
 * sizes and places the window, FitToFrame repeats that once the frame is known, and FormClose
 * saves the place, the tab and the settings.
 */
#include "shell/gui/main_frm.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>
#include <system_error>

#include "pipeline/convert_thai.h"
#include "pipeline/word_lists.h"
#include "shell/gui/anchors.h"
#include "shell/gui/desktop.h"
#include "shell/gui/edit_field.h"
#include "shell/gui/font_frm.h"
#include "shell/gui/output_field.h"
#include "shell/gui/rich_text.h"

#ifndef QUORVEL_TRANSLATION_PAGE
// The address can be replaced by defining QUORVEL_TRANSLATION_PAGE at build time; SpeedButton15
// opens it.
#define QUORVEL_TRANSLATION_PAGE "https://translate.google.com/?sl=th&tl=ja&op=translate"
#endif

namespace quorvel {

namespace {

// The window as designed: client area, outer width and the most it grows to.
constexpr int kDesignedClientWidth = 634;
constexpr int kOuterWidth = 650;
// This outer height is both the expanded height and the most the window grows to; the compact
// height is computed in CompactClientHeight.
constexpr int kExpandedOuterHeight = 430;
constexpr int kBottomBarHeight = 45;
constexpr int kThaiUpperHeight = 152;
constexpr int kJapaneseUpperHeight = 146;
// The panels inside a page are laid out for a page this wide (the client
// width less the page control's borders).
constexpr int kDesignedPageWidth = 626;
// Fields hold whole lines; QLineEdit would cut anything over 32767 letters.
constexpr int kFieldMaxLength = 1 << 24;

// The length comes from the view, so the text needs no terminator and may contain null characters.
QString ToQ(TextView text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
Text ToText(const QString& s) { return s.toStdU16String(); }

// ---- The controls of each panel, as designed --------------------------------

// Edit: a line edit for what the user types; Output: a field that shows a
// result (it stays quick however long the line).
enum class Kind { Label, Edit, Output, Button, Check };
enum class Anchor { None, Stretch, Right };

// The name field is the control's object name, and the page builders look controls up by it.
struct ControlRow {
  Kind kind;
  const char* name;
  const char16_t* caption;
  int x, y, w, h;  // w and h 0: sized to the caption
  Anchor anchor;
};

using enum Kind;
using enum Anchor;

// These object names are looked up again in BuildBottomBar, so a name changed here must change
// there too.
constexpr ControlRow kBottomBar[] = {
    {Button, "SpeedButton1", u"Option", 8, 7, 90, 28, None},
    {Button, "SpeedButton15", u"Google翻訳", 100, 7, 90, 28, None},
    {Button, "SpeedButton3", u"&Clear All", 192, 7, 90, 28, None},
    {Label, "Label21", u"0文字", 380, 12, 0, 0, None},
    {Button, "SpeedButton16", u"Readme", 442, 8, 90, 28, Right},
    // Button1 "終了" is a push button; it is made apart.
};

constexpr ControlRow kThaiUpper[] = {
    {Label, "Label1", u"タイ語：", 8, 11, 0, 0, None},
    {Label, "Label2", u"音節区切り：", 4, 46, 0, 0, None},
    {Label, "Label3", u"発音記号：", 8, 84, 0, 0, None},
    {Label, "Label4", u"カタカナ：", 8, 115, 0, 0, None},
    {Edit, "Edit1", nullptr, 80, 6, 497, 24, Stretch},
    {Button, "SpeedButton2", u"Do !", 579, 9, 45, 28, Right},
    {Output, "Edit2", nullptr, 80, 41, 497, 24, Stretch},
    {Button, "SpeedButton17", u"12", 579, 50, 45, 28, Right},
    {Output, "Edit3", nullptr, 80, 78, 497, 25, Stretch},
    {Button, "SpeedButton4", u"copy", 579, 78, 45, 28, Right},
    {Output, "Edit4", nullptr, 80, 112, 497, 28, Stretch},
    {Button, "SpeedButton5", u"copy", 579, 112, 45, 28, Right},
    // RichEdit1, the 1 x 1 buffer of the rich-text copy, is made apart.
};

constexpr ControlRow kThaiLower[] = {
    {Label, "Label5", u"ルールNo：", 8, 14, 0, 0, None},
    {Output, "Edit5", nullptr, 80, 8, 540, 25, Stretch},
    {Label, "Label6", u"前処理：", 8, 47, 0, 0, None},
    {Output, "Edit6", nullptr, 80, 42, 540, 24, Stretch},
    {Label, "Label7", u"オプション：", 8, 76, 0, 0, None},
    {Check, "CheckBox3", u"カタカナ欄の声調矢印をとる", 16, 96, 0, 0, None},
    {Check, "CheckBox1", u"ng音の末子音カナを「ン」にする", 16, 116, 0, 0, None},
    {Check, "CheckBox4", u"発音記号の中のアンダーバーをとる", 16, 136, 0, 0, None},
    {Check, "CheckBox5", u"発音記号のBタイプ（y→i, w→o など）を用いる", 256, 78, 0, 0, None},
    {Check, "CheckBox6", u"末子音K,Pの促音節長母音のカタカナ表記で「ッ」をとる", 256, 98, 0, 0, None},
    {Label, "Label18", u"調整方法：", 248, 120, 0, 0, None},
    {Label, "Label19", u"タイ語欄で音節の区切りを半角スペースで調整して下さい", 258, 140, 0, 0, None},
};

constexpr ControlRow kJapaneseUpper[] = {
    {Label, "Label8", u"ひらがな：", 8, 11, 0, 0, None},
    {Label, "Label9", u"ローマ字：", 8, 48, 0, 0, None},
    {Label, "Label10", u"発音記号：", 9, 82, 0, 0, None},
    {Label, "Label11", u"タイ文字：", 8, 115, 0, 0, None},
    {Edit, "Edit7", nullptr, 80, 8, 497, 28, Stretch},
    {Button, "SpeedButton6", u"変換1", 579, 8, 45, 28, Right},
    {Edit, "Edit8", nullptr, 80, 42, 497, 25, Stretch},
    {Button, "SpeedButton7", u"変換2", 579, 42, 45, 28, Right},
    {Edit, "Edit9", nullptr, 80, 76, 497, 25, Stretch},
    {Button, "SpeedButton8", u"変換3", 579, 76, 45, 28, Right},
    {Edit, "Edit10", nullptr, 80, 110, 497, 24, Stretch},
    {Button, "SpeedButton9", u"copy", 579, 110, 45, 28, Right},
};

constexpr ControlRow kJapaneseLower[] = {
    {Label, "Label12", u"使用法：", 8, 8, 0, 0, None},
    {Label, "Label16", u"１．ひらがな欄に日本語を入れ、3度エンターキーを押すとタイ文字に変換されます", 66, 8, 0,
     0, None},
    {Label, "Label13", u"２．助詞「は」「へ」の直後は、１文字スペースを開けて下さい。[wa][e]になります", 66, 34,
     0, 0, None},
    {Label, "Label14", u"３．長母音化[a→aa]や有気音化[h]を加える)等の調整は、発音記号欄で行って下さい", 66, 60,
     0, 0, None},
    {Label, "Label15", u"オプション：（変換2ボタンで実効）", 8, 86, 0, 0, None},
    {Check, "CheckBox2", u"語頭と語中のあ段とお段を長音にする", 20, 112, 0, 0, None},
    // Below CheckBox2 and the tone buttons (which end at 136), clear of both.
    {Check, "CheckBox7", u"音節の位置に応じた標準のタイ文字表記にする（有気音・長短母音・ん・っ）", 20,
     140, 0, 0, None},
    {Label, "Label17", u"声調符号によるイントネーション調整（タイ文字欄）", 288, 88, 0, 0, None},
    {Button, "SpeedButton10", u"T1", 304, 111, 30, 25, None},
    {Button, "SpeedButton11", u"T2", 336, 111, 30, 25, None},
    {Button, "SpeedButton12", u"T3", 368, 111, 30, 25, None},
    {Button, "SpeedButton13", u"T4", 400, 111, 30, 25, None},
    {Button, "SpeedButton14", u"黙音", 436, 111, 40, 25, None},
};

// Makes the controls of one panel from its rows, in row order (later rows lie
// on top), and anchors them to the panel's right edge as the rows say.
template <size_t N>
RightAnchors* BuildPanel(QWidget* panel, int designedWidth, const ControlRow (&rows)[N]) {
  auto* anchors = new RightAnchors(panel, designedWidth);
  for (const ControlRow& row : rows) {
    QWidget* w = nullptr;
    // Rows without a caption, the fields, get an empty string.
    const QString caption = row.caption ? QString::fromUtf16(row.caption) : QString();
    switch (row.kind) {
      case Label:
        w = new QLabel(caption, panel);
        break;
      case Edit: {
        auto* edit = new EditField(panel);
        // 1 << 24 allows 16,777,216 characters per line.
        edit->setMaxLength(kFieldMaxLength);
        w = edit;
        break;
      }
      case Output:
        w = new OutputField(panel);
        break;
      case Button: {
        // Speed buttons never take the focus, so the field that had it keeps
        // its selection (the tone buttons replace it).
        auto* button = new QToolButton(panel);
        button->setText(caption);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        w = button;
        break;
      }
      case Check:
        w = new QCheckBox(caption, panel);
        break;
    }
    // A row whose name is misspelt in a lookup makes findChild return nullptr for that member.
    w->setObjectName(QString::fromLatin1(row.name));
    // A row with a width set gets its full designed rectangle; a row with width 0 is placed at x,
    // y and sized to its caption.
    if (row.w > 0) {
      w->setGeometry(row.x, row.y, row.w, row.h);
    } else {
      w->move(row.x, row.y);
      w->adjustSize();
    }
    // A row is either stretched or pinned, never both, because the anchor has a single value.
    if (row.anchor == Stretch) anchors->Stretch(w);
    if (row.anchor == Right) anchors->Pin(w);
  }
  // Only BuildBottomBar uses the result, to pin the 終了 button, which is made outside the table.
  return anchors;
}

QFrame* MakePanel(QWidget* parent, const char* name, bool sunken) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  // Only the lower panels are sunken; the upper panels and the bottom bar have no frame.
  if (sunken) panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return panel;
}

QFont PixelFont(const QString& family, int pixels) {
  QFont f(family);
  f.setPixelSize(pixels);
  return f;
}

QFont PointFont(const QString& family, int points) {
  QFont f(family);
  f.setPointSize(points);
  return f;
}

}  // namespace

// ---- Creation ----------------------------------------------------------------

TMainFrm::TMainFrm(const AppFolders& folders, Desktop& desktop, QWidget* parent)
    : QWidget(parent), folders_(folders), desktop_(desktop) {
  setObjectName(QStringLiteral("MainFrm"));
  // FormCreate
  settings_ = SetDefaults();
  paths_ = BuildDataPaths(folders_.installFolder);
  // LoadSettings overwrites the defaults it can read; when the file is unreadable, the defaults
  // stay and only a log line is written.
  const SettingsLoadResult load = LoadSettings(folders_.systemFolder, settings_);
  if (load.state == SettingsLoadState::Unreadable)
    qWarning("Settings not read, defaults used: %s", load.error.c_str());
  // The controls must exist before ConnectHandlers and InitControls use the member pointers.
  BuildControls();
  ConnectHandlers();
  InitControls();
}

TMainFrm::~TMainFrm() = default;

void TMainFrm::BuildControls() {
  // The window font is given in pixels, 13, so the laid-out captions keep their designed widths at
  // any screen resolution.
  setFont(PixelFont(QString::fromUtf16(kJapaneseFontName), 13));
  setMaximumHeight(kExpandedOuterHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The compact window squeezes the lower panels to nothing, borders included.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // The page control takes all spare height (stretch 1), while the bottom bar keeps its fixed 45
  // pixels.
  layout->addWidget(PageControl1, 1);
  BuildThaiPage();
  BuildJapanesePage();
  BuildBottomBar();
  layout->addWidget(Panel1);
  // The starting size is 634 by 45 + 152 + 200 = 397; PlaceWindow resizes the window when it is
  // first shown.
  resize(kDesignedClientWidth, kBottomBarHeight + kThaiUpperHeight + 200);
}

void TMainFrm::BuildBottomBar() {
  Panel1 = MakePanel(this, "Panel1", false);
  Panel1->setFixedHeight(kBottomBarHeight);
  RightAnchors* anchors = BuildPanel(Panel1, kDesignedClientWidth, kBottomBar);
  Button1 = new QPushButton(QStringLiteral("終了"), Panel1);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(534, 8, 90, 28);
  anchors->Pin(Button1);

  SpeedButton1 = Panel1->findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
  SpeedButton15 = Panel1->findChild<QToolButton*>(QStringLiteral("SpeedButton15"));
  SpeedButton3 = Panel1->findChild<QToolButton*>(QStringLiteral("SpeedButton3"));
  SpeedButton16 = Panel1->findChild<QToolButton*>(QStringLiteral("SpeedButton16"));
  Label21 = Panel1->findChild<QLabel*>(QStringLiteral("Label21"));
  // Its checked state chooses between the expanded and the compact height in SpeedButton1Click and
  // PlaceWindow.
  SpeedButton1->setCheckable(true);  // stays down until clicked again
}

void TMainFrm::BuildThaiPage() {
  // Made inside the page control so that its controls size to the window's font.
  TabSheet1 = new QWidget(PageControl1);
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  auto* layout = new QVBoxLayout(TabSheet1);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel2 = MakePanel(TabSheet1, "Panel2", false);
  Panel2->setFixedHeight(kThaiUpperHeight);
  Panel3 = MakePanel(TabSheet1, "Panel3", true);
  layout->addWidget(Panel2);
  layout->addWidget(Panel3, 1);
  BuildPanel(Panel2, kDesignedPageWidth, kThaiUpper);
  BuildPanel(Panel3, kDesignedPageWidth, kThaiLower);
  PageControl1->addTab(TabSheet1, QStringLiteral("タイ語発音変換"));

  // RichEdit1 is a 1 by 1 pixel buffer that carries the copy font and size for SpeedButton4Click.
  // It takes no focus and no rich text, and its base is painted in the button colour so it does
  // not show.
  RichEdit1 = new QTextEdit(Panel2);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setGeometry(16, 104, 1, 1);
  RichEdit1->setFrameStyle(QFrame::NoFrame);
  RichEdit1->setFocusPolicy(Qt::NoFocus);
  RichEdit1->setAcceptRichText(false);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette buttonColour = RichEdit1->palette();
  buttonColour.setColor(QPalette::Base, buttonColour.color(QPalette::Button));
  RichEdit1->setPalette(buttonColour);

  Edit1 = TabSheet1->findChild<EditField*>(QStringLiteral("Edit1"));
  for (auto [field, name] : {std::pair{&Edit2, "Edit2"}, {&Edit3, "Edit3"}, {&Edit4, "Edit4"},
                             {&Edit5, "Edit5"}, {&Edit6, "Edit6"}})
    *field = TabSheet1->findChild<OutputField*>(QString::fromLatin1(name));
  for (auto [button, name] :
       {std::pair{&SpeedButton2, "SpeedButton2"}, {&SpeedButton4, "SpeedButton4"},
        {&SpeedButton5, "SpeedButton5"}, {&SpeedButton17, "SpeedButton17"}})
    *button = TabSheet1->findChild<QToolButton*>(QString::fromLatin1(name));
  for (auto [box, name] : {std::pair{&CheckBox1, "CheckBox1"}, {&CheckBox3, "CheckBox3"},
                           {&CheckBox4, "CheckBox4"}, {&CheckBox5, "CheckBox5"},
                           {&CheckBox6, "CheckBox6"}})
    *box = TabSheet1->findChild<QCheckBox*>(QString::fromLatin1(name));

  // The size button shows the copy size as a large italic number on a flat button.
  SpeedButton17->setAutoRaise(true);  // flat
  QFont sizeFont = PixelFont(QStringLiteral("Times New Roman"), 21);
  sizeFont.setItalic(true);
  SpeedButton17->setFont(sizeFont);
}

void TMainFrm::BuildJapanesePage() {
  TabSheet2 = new QWidget(PageControl1);
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  auto* layout = new QVBoxLayout(TabSheet2);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel4 = MakePanel(TabSheet2, "Panel4", false);
  Panel4->setFixedHeight(kJapaneseUpperHeight);
  Panel5 = MakePanel(TabSheet2, "Panel5", true);
  layout->addWidget(Panel4);
  layout->addWidget(Panel5, 1);
  BuildPanel(Panel4, kDesignedPageWidth, kJapaneseUpper);
  BuildPanel(Panel5, kDesignedPageWidth, kJapaneseLower);
  PageControl1->addTab(TabSheet2, QStringLiteral("日本語タイ文字変換"));

  for (auto [field, name] : {std::pair{&Edit7, "Edit7"}, {&Edit8, "Edit8"}, {&Edit9, "Edit9"},
                             {&Edit10, "Edit10"}})
    *field = TabSheet2->findChild<EditField*>(QString::fromLatin1(name));
  for (auto [button, name] :
       {std::pair{&SpeedButton6, "SpeedButton6"}, {&SpeedButton7, "SpeedButton7"},
        {&SpeedButton8, "SpeedButton8"}, {&SpeedButton9, "SpeedButton9"},
        {&SpeedButton10, "SpeedButton10"}, {&SpeedButton11, "SpeedButton11"},
        {&SpeedButton12, "SpeedButton12"}, {&SpeedButton13, "SpeedButton13"},
        {&SpeedButton14, "SpeedButton14"}})
    *button = TabSheet2->findChild<QToolButton*>(QString::fromLatin1(name));
  CheckBox2 = TabSheet2->findChild<QCheckBox*>(QStringLiteral("CheckBox2"));
  CheckBox7 = TabSheet2->findChild<QCheckBox*>(QStringLiteral("CheckBox7"));

  // The romaji field, Edit8, gets the same cream base as on the Japanese page.
  QPalette cream = Edit8->palette();
  cream.setColor(QPalette::Base, QColor(0xFF, 0xFB, 0xF0));
  Edit8->setPalette(cream);
}

void TMainFrm::ConnectHandlers() {
  const std::pair<QToolButton*, void (TMainFrm::*)()> clicks[] = {
      {SpeedButton1, &TMainFrm::SpeedButton1Click},   {SpeedButton2, &TMainFrm::SpeedButton2Click},
      {SpeedButton3, &TMainFrm::SpeedButton3Click},   {SpeedButton4, &TMainFrm::SpeedButton4Click},
      {SpeedButton5, &TMainFrm::SpeedButton5Click},   {SpeedButton6, &TMainFrm::SpeedButton6Click},
      {SpeedButton7, &TMainFrm::SpeedButton7Click},   {SpeedButton8, &TMainFrm::SpeedButton8Click},
      {SpeedButton9, &TMainFrm::SpeedButton9Click},   {SpeedButton10, &TMainFrm::SpeedButton10Click},
      {SpeedButton11, &TMainFrm::SpeedButton11Click}, {SpeedButton12, &TMainFrm::SpeedButton12Click},
      {SpeedButton13, &TMainFrm::SpeedButton13Click}, {SpeedButton14, &TMainFrm::SpeedButton14Click},
      {SpeedButton15, &TMainFrm::SpeedButton15Click}, {SpeedButton16, &TMainFrm::SpeedButton16Click},
      {SpeedButton17, &TMainFrm::SpeedButton17Click},
  };
  for (const auto& [button, handler] : clicks) connect(button, &QToolButton::clicked, this, handler);
  connect(Button1, &QPushButton::clicked, this, &TMainFrm::Button1Click);

  // Enter: "Do !" in the Thai input; on the second tab each field runs the
  // next step, and the Thai field clears the tab.
  const std::pair<EditField*, void (TMainFrm::*)()> enters[] = {
      {Edit1, &TMainFrm::SpeedButton2Click}, {Edit7, &TMainFrm::SpeedButton6Click},
      {Edit8, &TMainFrm::SpeedButton7Click}, {Edit9, &TMainFrm::SpeedButton8Click},
      {Edit10, &TMainFrm::SpeedButton3Click},
  };
  for (const auto& [field, handler] : enters)
    connect(field, &EditField::EnterPressed, this, handler);
  // The character count in Label21 follows every change to the Thai input.
  connect(Edit1, &QLineEdit::textChanged, this, &TMainFrm::Edit1Change);

  // CheckBox1Click .. CheckBox7Click: the bound flag follows the box.
  const auto rows = OptionTable();
  // boxes[i] is bound to OptionTable()[i], so this order must match the table's order, just as
  // InitControls uses indices 0 to 6.
  QCheckBox* const boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4,
                              CheckBox5, CheckBox6, CheckBox7};
  for (size_t i = 0; i < rows.size(); ++i)
    connect(boxes[i], &QCheckBox::clicked, this,
            [this, row = &rows[i]](bool checked) { row->SetOn(settings_.options, checked); });
}

void TMainFrm::InitControls() {
  const QString japanese = QString::fromUtf16(kJapaneseFontName);
  const QString thai = QString::fromUtf16(kThaiFontName);
  const QString ipa = ToQ(settings_.IPAFont);
  PageControl1->setFont(PixelFont(japanese, 13));

  SpeedButton17->setToolTip(QStringLiteral("発音記号の転送時の文字サイズを変更できます"));
  // The button's caption is the copy size, e.g. "12".
  SpeedButton17->setText(QString::number(settings_.SubFontSize));

  struct FieldSetup {
    QWidget* field;
    QFont font;
    bool inputMethod;  // the result fields take keys straight from the layout
  };
  const QFont windowFont = font();
  // The Thai text fields use the Thai font at 14 points, the phonetic and romaji fields the copy
  // font at 12 points, and the rest the window font. Only Edit7, the kana field, has the input
  // method on.
  const FieldSetup fields[] = {
      {Edit1, PointFont(thai, 14), false},   {Edit2, PointFont(thai, 14), false},
      {Edit6, PointFont(thai, 14), false},   {Edit10, PointFont(thai, 14), false},
      {Edit3, PointFont(ipa, 12), false},    {Edit8, PointFont(ipa, 12), false},
      {Edit9, PointFont(ipa, 12), false},    {Edit4, windowFont, false},
      {Edit5, windowFont, false},            {Edit7, windowFont, true},
  };
  for (const FieldSetup& s : fields) {
    s.field->setFont(s.font);
    // Input fields are emptied and set for typing; output fields are only emptied.
    if (auto* edit = qobject_cast<EditField*>(s.field)) {
      edit->clear();
      edit->SetInputMethodOn(s.inputMethod);
    } else if (auto* output = qobject_cast<OutputField*>(s.field)) {
      output->setText({});
    }
  }
  RichEdit1->clear();
  // The copied rich text takes this font: the copy family at SubFontSize points.
  RichEdit1->setFont(PointFont(ipa, settings_.SubFontSize));

  CheckBox1->setToolTip(QStringLiteral("加えてng音の頭子音カナをガ行にします"));
  CheckBox1->setChecked(OptionTable()[0].IsOn(settings_.options));
  CheckBox2->setChecked(OptionTable()[1].IsOn(settings_.options));
  CheckBox3->setChecked(OptionTable()[2].IsOn(settings_.options));
  CheckBox4->setChecked(OptionTable()[3].IsOn(settings_.options));
  // The caption is replaced after the box was built, so it is sized again to fit the new text.
  CheckBox5->setText(QStringLiteral("発音記号のBタイプ（y→i, w→o, ɯ→ʉ）を用いる"));
  CheckBox5->adjustSize();
  CheckBox5->setChecked(OptionTable()[4].IsOn(settings_.options));
  CheckBox6->setChecked(OptionTable()[5].IsOn(settings_.options));
  CheckBox7->setToolTip(QStringLiteral(
      "タイ王立学術院の表記法のとおりに綴ります：語頭の k・t・p・ch を有気音（ค・ท・พ・ช）に、"
      "g を語頭で ก・語中で ง に、語中の開音節の母音を長く・語末を短くし、「ん」「っ」の綴りを"
      "次の音から決めます。長音化のオプションは不要になります"));
  CheckBox7->setChecked(OptionTable()[6].IsOn(settings_.options));

  // The character count is shown at 8 points.
  QFont small = Label21->font();
  small.setPointSize(8);
  Label21->setFont(small);
  Label21->setText(QStringLiteral("0文字"));
  Label21->adjustSize();
}

// ---- Show and close ------------------------------------------------------------

QSize TMainFrm::FrameExtra() const {
  // Caption and frame as the window manager draws them; nothing before the
  // window is framed, or without a window manager.
  const QWindow* window = windowHandle();
  // Before the window has a native handle there is no frame, so the extra size is zero.
  if (!window) return {};
  const QMargins m = window->frameMargins();
  // Negative margins are clamped to zero, so the result never makes the client larger than the
  // outer size.
  return {std::max(0, m.left() + m.right()), std::max(0, m.top() + m.bottom())};
}

int TMainFrm::CompactClientHeight() const {
  // The page control's own height above its pages (tab row and borders).
  int tabs = PageControl1->height() - PageControl1->currentWidget()->height();
  // Before layout the difference can be zero or implausible; the tab bar's hint plus 4 for the
  // borders stands in for it.
  if (tabs <= 0 || tabs > 100) tabs = PageControl1->tabBar()->sizeHint().height() + 4;
  return kBottomBarHeight + kThaiUpperHeight + tabs;
}

int TMainFrm::ClientHeightFor(int outerHeight) const {
  // An outer height of 430 with a 30-pixel frame gives a client height of 400.
  return outerHeight - FrameExtra().height();
}

void TMainFrm::SetOuterHeight(int outerHeight) {
  // The maximum is set again because the frame may have become known since it was last set.
  setMaximumHeight(ClientHeightFor(kExpandedOuterHeight));
  resize(width(), ClientHeightFor(outerHeight));
}

void TMainFrm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show places the window, so showing it again after it was minimised keeps it
  // where the user left it.
  if (!shown_) {
    shown_ = true;
    FormShow();
    // A window manager frames the window a moment after it is mapped, and not
    // every one reports that by a move: the frame is looked for a few times.
    auto* poll = new QTimer(this);
    // tries lives in the mutable lambda; ten ticks at 100 milliseconds give up after about a
    // second.
    connect(poll, &QTimer::timeout, this, [this, poll, tries = 0]() mutable {
      FitToFrame();
      if (frameFitted_ || ++tries >= 10) {
        poll->stop();
        // deleteLater is used because the timer is still inside its own timeout signal here.
        poll->deleteLater();
      }
    });
    poll->start(100);
  }
}

void TMainFrm::FormShow() {
  setWindowTitle(QStringLiteral("Quorvel   Ver 4.1"));
  PlaceWindow();
  // FTK_Flg true opens the Thai tab; FormClose sets it from whether tab 0 is current.
  if (settings_.FTK_Flg) {
    PageControl1->setCurrentIndex(0);
    Edit1->setFocus();
  } else {
    PageControl1->setCurrentIndex(1);
    Edit7->setFocus();
  }
}

// True when enough of a frame's caption bar at topLeft lies on one of the
// screens for the user to grab it. A place saved on a monitor that is gone, or
// written by hand far outside, would open the window where nobody can reach it.
static bool CaptionOnAScreen(QPoint topLeft, int outerWidth) {
  constexpr int kGrip = 48;  // pixels of caption, both ways, that must show
  const QRect caption(topLeft, QSize(outerWidth, kGrip));
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect shown = caption.intersected(s->geometry());
    // A caption at (-600, 100), 650 wide, on a screen starting at x 0 shows 50 by 48 pixels with
    // the same top, so it counts. A caption cut off at its top does not count.
    if (shown.width() >= kGrip && shown.height() >= kGrip / 2 && shown.top() == caption.top())
      return true;
  }
  return false;
}

// Width 650 and the compact height, centred or at the saved place (centred
// too when that place is off every screen). The outer sizes count the caption
// and frame the window manager adds.
void TMainFrm::PlaceWindow() {
  const QSize extra = FrameExtra();
  setMaximumHeight(ClientHeightFor(kExpandedOuterHeight));
  // The window opens expanded or compact to match the Option button's state.
  resize(kOuterWidth - extra.width(), SpeedButton1->isChecked()
                                          ? ClientHeightFor(kExpandedOuterHeight)
                                          : CompactClientHeight());
  const int outerWidth = width() + extra.width();
  // A negative MainLeft counts as no saved place, and the window is centred.
  if (settings_.MainLeft < 0 || !CaptionOnAScreen({settings_.MainLeft, settings_.MainTop}, outerWidth)) {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Without any screen the window is centred in a 650 by 480 area at the origin.
    const QRect area = s ? s->geometry() : QRect(0, 0, kOuterWidth, 480);
    const int outerHeight = height() + extra.height();
    // On a 1920 by 1080 screen an outer size of 650 by 257 gives a top left of (635, 411).
    MoveFrameTo({area.x() + (area.width() - outerWidth) / 2,
                 area.y() + (area.height() - outerHeight) / 2});
  } else {
    MoveFrameTo({settings_.MainLeft, settings_.MainTop});
  }
}

// The window's place is the top left of its frame, caption included.
void TMainFrm::MoveFrameTo(QPoint topLeft) {
  // setFramePosition places the frame's corner, caption included, matching the saved place.
  if (QWindow* window = windowHandle())
    window->setFramePosition(topLeft);
  else
    move(topLeft);
}

// The window manager's frame is known only once the window is mapped and
// framed; the size and place are settled again with it, once.
void TMainFrm::FitToFrame() {
  // An empty extra means the frame is not known yet, and the next move, activation or timer tick
  // tries again; after one fit nothing is redone.
  if (!shown_ || frameFitted_ || FrameExtra().isNull()) return;
  frameFitted_ = true;
  PlaceWindow();
}

void TMainFrm::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A move is one sign that the window manager has framed the window.
  FitToFrame();
}

void TMainFrm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Activation is another sign; the polling timer covers managers that send neither.
  if (event->type() == QEvent::ActivationChange) FitToFrame();
}

void TMainFrm::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TMainFrm::FormClose() {
  settings_.MainLeft = x();  // the frame's top left, like the place restored
  settings_.MainTop = y();
  // Only the current tab is remembered, as a flag for the Thai tab.
  settings_.FTK_Flg = PageControl1->currentIndex() == 0;
  std::string error;
  if (SaveSettings(folders_.systemFolder, settings_, &error)) return;
  qWarning("Settings not saved: %s", error.c_str());
  // Without a system folder the warning came at start-up already.
  std::error_code ec;
  // A missing system folder was already reported at start-up, so the box is shown only when the
  // folder exists.
  if (std::filesystem::is_directory(folders_.systemFolder, ec))
    desktop_.Warning(this, QStringLiteral("設定を保存できませんでした。\n") +
                               QString::fromStdString(error));
}

// ---- Bottom bar ---------------------------------------------------------------

void TMainFrm::SpeedButton1Click() {
  // The click has already toggled the checked state, so a checked button means the window should
  // now expand.
  if (SpeedButton1->isChecked()) {
    SetOuterHeight(kExpandedOuterHeight);
    SpeedButton1->setText(QStringLiteral("Close"));
  } else {
    // Collapsing goes back to the computed compact height; the Option caption returns.
    setMaximumHeight(ClientHeightFor(kExpandedOuterHeight));
    resize(width(), CompactClientHeight());
    SpeedButton1->setText(QStringLiteral("Option"));
  }
}

void TMainFrm::SpeedButton3Click() {
  // Index 1 is the Japanese tab; any other index clears the Thai input and its five results.
  if (PageControl1->currentIndex() == 1) {
    for (EditField* f : {Edit7, Edit8, Edit9, Edit10}) f->clear();
    Edit7->setFocus();
  } else {
    Edit1->clear();
    for (OutputField* f : {Edit2, Edit3, Edit4, Edit5, Edit6}) f->clear();
    Edit1->setFocus();
  }
}

QString TMainFrm::TranslationPage() { return QStringLiteral(QUORVEL_TRANSLATION_PAGE); }

void TMainFrm::SpeedButton15Click() { desktop_.Open(QUrl(TranslationPage())); }

void TMainFrm::SpeedButton16Click() {
  std::error_code ec;
  // When no readme file exists, the press does nothing and shows no box.
  if (std::filesystem::is_regular_file(paths_.readme, ec))
    desktop_.Open(QUrl::fromLocalFile(QString::fromStdString(paths_.readme.string())));
}

void TMainFrm::Button1Click() { close(); }

void TMainFrm::Edit1Change() {
  // size() counts UTF-16 code units, so a character outside the Basic Multilingual Plane counts as
  // two.
  Label21->setText(QString::number(Edit1->text().size()) + QStringLiteral("文字"));
  QPalette black = Label21->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  Label21->setPalette(black);
  Label21->adjustSize();
}

// ---- Thai pronunciation -------------------------------------------------------

void TMainFrm::SpeedButton2Click() {
  Guarded([this] {
    // Input that is empty after trimming leaves every output field as it was.
    const Text input = TrimControlAndBlanks(ToText(Edit1->text()));
    if (input.empty()) return;
    const ThaiOptions options = settings_.options.thai;
    // The word lists are read afresh at every press: an edited list counts at once.
    const ThaiWordListsLoad load = LoadThaiWordLists(paths_.tdataFolder, options);
    // Each warning gets its own box, and conversion goes on unless an error follows.
    for (const Text& warning : load.warnings) desktop_.Warning(this, ToQ(warning));
    if (!load.error.empty()) {
      ReportError(QStringLiteral("単語リストを読めませんでした。"), load.error);
      return;
    }
    const ThaiConversion out = ConvertThai(input, load.lists, options);
    Edit6->setText(ToQ(out.presegmented));
    Edit2->setText(ToQ(out.syllables));
    Edit3->setText(ToQ(out.phonetic));
    Edit4->setText(ToQ(out.katakana));
    Edit5->setText(ToQ(out.rules));
    // A result is read from its beginning: a line longer than its field
    // shows its start, as the edit controls of the first version did.
    for (OutputField* f : {Edit6, Edit2, Edit3, Edit4, Edit5}) f->setCursorPosition(0);
  });
}

// ---- Japanese to Thai script --------------------------------------------------

void TMainFrm::RunJapaneseStep(EditField* target, const std::function<StepResult()>& step) {
  Guarded([&] {
    const StepResult result = step();
    switch (result.status) {
      case StepResult::Status::Done:
        target->setText(ToQ(result.text));
        target->setFocus();
        target->end(false);
        break;
      case StepResult::Status::Skipped:
        break;
      case StepResult::Status::Error:
        // Unlike on JapanesePage, this error box appears at every failing press, not once per
        // folder.
        ReportError(QStringLiteral("変換表を読めませんでした。"), result.error);
        break;
    }
  });
}

void TMainFrm::SpeedButton6Click() {
  RunJapaneseStep(Edit8, [this] {
    // The question callback returns the user's yes or no from the desktop's question box.
    return KanaToRomaji(ToText(Edit7->text()), paths_.japanese,
                        [this](const Text& message) { return desktop_.Question(this, ToQ(message)); });
  });
}

void TMainFrm::SpeedButton7Click() {
  RunJapaneseStep(Edit9, [this] {
    return RomajiToPhonetic(ToText(Edit8->text()), paths_.japanese, settings_.options.japanese);
  });
}

void TMainFrm::SpeedButton8Click() {
  RunJapaneseStep(Edit10, [this] { return PhoneticToThai(ToText(Edit9->text()), paths_.japanese); });
}

void TMainFrm::InsertIntoThaiField(const QString& text) {
  Edit10->setFocus();
  Edit10->insert(text);  // replaces the selection; the caret ends after the text
}

// T1 to T4 insert the same four marks as the tones 1 to 4 on JapanesePage.
void TMainFrm::SpeedButton10Click() { InsertIntoThaiField(QString(QChar(0x0E48))); }
void TMainFrm::SpeedButton11Click() { InsertIntoThaiField(QString(QChar(0x0E49))); }
void TMainFrm::SpeedButton12Click() { InsertIntoThaiField(QString(QChar(0x0E4A))); }
void TMainFrm::SpeedButton13Click() { InsertIntoThaiField(QString(QChar(0x0E4B))); }
// The mark is two code units, its carrier and the silencing sign, inserted together.
void TMainFrm::SpeedButton14Click() { InsertIntoThaiField(QString::fromUtf16(u"\u0E23\u0E4C")); }

// ---- Copy and the copy font ---------------------------------------------------

template <class Field>
void TMainFrm::PlainCopy(Field* field) {
  // Selecting the whole field shows what went to the clipboard.
  field->setFocus();
  field->selectAll();
  // Set directly: a field's copy() leaves the clipboard alone when it is empty.
  QGuiApplication::clipboard()->setText(field->text());
}

void TMainFrm::SpeedButton5Click() { PlainCopy(Edit4); }
void TMainFrm::SpeedButton9Click() { PlainCopy(Edit10); }

void TMainFrm::SpeedButton4Click() {
  const QString line = Edit3->text();
  // The line is passed through the buffer so its family and point size are read back from
  // RichEdit1's font, which InitControls and ApplyCopyFont keep at the copy setting.
  RichEdit1->setPlainText(line);  // takes the buffer's font and size
  const QFont f = RichEdit1->font();
  QGuiApplication::clipboard()->setMimeData(
      RichTextMimeData(RichEdit1->toPlainText(), f.family(), f.pointSize()));
  Edit3->setFocus();
  Edit3->selectAll();
}

void TMainFrm::SpeedButton17Click() {
  // The dialog opens on the current copy font and size; a cancel changes nothing.
  TFontFrm dialog(ToQ(settings_.IPAFont), settings_.SubFontSize, this);
  if (dialog.exec() == QDialog::Accepted) ApplyCopyFont(dialog.ChosenFont(), dialog.ChosenSize());
}

void TMainFrm::ApplyCopyFont(const QString& name, int size) {
  // A changed family is applied to Edit3 and RichEdit1; an unchanged family touches no font.
  if (ToText(name) != settings_.IPAFont) {
    settings_.IPAFont = ToText(name);
    for (QWidget* w : {static_cast<QWidget*>(Edit3), static_cast<QWidget*>(RichEdit1)}) {
      QFont f = w->font();
      f.setFamily(name);
      w->setFont(f);
    }
  }
  // A changed size is applied only to the copy buffer and the button's number; the phonetic field
  // keeps its 12 points.
  if (size != settings_.SubFontSize) {
    settings_.SubFontSize = size;
    QFont f = RichEdit1->font();
    f.setPointSize(size);
    RichEdit1->setFont(f);
    SpeedButton17->setText(QString::number(size));
  }
}

// ---- Failures -----------------------------------------------------------------

void TMainFrm::ReportError(const QString& what, const std::string& detail) {
  // An empty detail gives a one-line box; otherwise the detail follows on a second line.
  desktop_.Error(this, detail.empty() ? what : what + u'\n' + QString::fromStdString(detail));
}

void TMainFrm::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ReportError(QStringLiteral("エラーが発生しました。"), e.what());
  } catch (...) {
    ReportError(QStringLiteral("エラーが発生しました。"), {});
  }
}

}  // namespace quorvel
