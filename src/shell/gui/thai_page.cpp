/*
 * Builds the Thai conversion page and runs its conversions. The constructor splits the page into
 * an upper panel and an option panel, fills each through a PanelBuilder, and adds the syllable
 * view below them. It then wires signals, fonts and keys. ConvertThai reads the shared Settings at
 * each press, loads the word lists from the tdata folder, and writes one conversion into five
 * output fields and the cell view. The option boxes, the tone-colour box and the copy-font dialog
 * write back into the same Settings, so later conversions and copies follow them.
 */
#include "shell/gui/thai_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "kernel/tone.h"
#include "pipeline/convert_thai.h"
#include "pipeline/syllable_cells.h"
#include "pipeline/word_lists.h"
#include "shell/gui/cell_view.h"
#include "shell/gui/clipboard_copy.h"
#include "shell/gui/copy_font.h"
#include "shell/gui/edit_field.h"
#include "shell/gui/failure_report.h"
#include "shell/gui/font_dialog.h"
#include "shell/gui/option_boxes.h"
#include "shell/gui/output_field.h"
#include "shell/gui/panel_builder.h"
#include "shell/gui/qt_text.h"

namespace quorvel {

namespace {

// The Thai page's boxes: each row is a settings key of the option table with the box's top left in
// the option panel.
constexpr OptionBoxRow kThaiOptionBoxes[] = {
    {u"No_Arrow_Flg", {16, 96}}, {u"N_Flg", {16, 116}},   {u"No_Bar_Flg", {16, 136}},
    {u"Yoko_Flg", {256, 78}},    {u"Tsu_Flg", {256, 98}},
};

}  // namespace

ThaiPage::ThaiPage(Settings& settings, const DataPaths& paths, const FailureReport& report,
                   QWidget* parent)
    : QWidget(parent), settings_(settings), paths_(paths), report_(report) {
  // panels_ is kept whole because ShowOptionPanel hands it back to ShowLowerPanel. The upper panel
  // is kUpperHeight (152) high.
  panels_ = MakePagePanels(this, kUpperHeight);
  upperPanel_ = panels_.upper;
  optionPanel_ = panels_.lower;
  PanelBuilder upper(upperPanel_, kDesignedPageWidth);
  BuildUpperPanel(upper);
  PanelBuilder lower(optionPanel_, kDesignedPageWidth);
  BuildOptionPanel(lower);
  BuildCellView();
  // The copy buffer and the cell view must both exist before SetFonts runs, because SetFonts gives
  // each of them its font.
  richCopy_ = std::make_unique<RichCopy>(upperPanel_, QPoint(16, 104));
  upper.SpreadRows(kUpperHeight);
  Connect();
  SetFonts();
  GiveKeysAndOrder();
}

ThaiPage::~ThaiPage() = default;

// Rows in the order made: later controls lie on top, and the fields take the
// focus with Tab in this order.
void ThaiPage::BuildUpperPanel(PanelBuilder& panel) {
  using enum Anchor;
  // Labels are made before the controls, so the fields and buttons made after them lie on top
  // where they overlap. Each label's buddy is set once its field exists.
  inputLabel_ = panel.Label(u"タイ語：", {8, 11});
  QLabel* syllablesLabel = panel.Label(u"音節区切り：", {4, 46});
  QLabel* phoneticLabel = panel.Label(u"発音記号：", {8, 84});
  QLabel* katakanaLabel = panel.Label(u"カタカナ：", {8, 115});
  // Fields anchored Stretch widen with the page, and buttons anchored Right follow its right edge.
  thaiInput_ = panel.Edit({80, 6, 497, 24}, Stretch);
  convertButton_ = panel.Button(u"Do !", {579, 9, 45, 28}, Right);
  syllables_ = panel.Output({80, 41, 497, 24}, Stretch);
  fontButton_ = panel.Button(u"12", {579, 50, 45, 28}, Right);
  phonetic_ = panel.Output({80, 78, 497, 25}, Stretch);
  copyPhoneticButton_ = panel.Button(u"copy", {579, 78, 45, 28}, Right);
  katakana_ = panel.Output({80, 112, 497, 28}, Stretch);
  copyKatakanaButton_ = panel.Button(u"copy", {579, 112, 45, 28}, Right);
  inputLabel_->setBuddy(thaiInput_);
  syllablesLabel->setBuddy(syllables_);
  phoneticLabel->setBuddy(phonetic_);
  katakanaLabel->setBuddy(katakana_);

  fontButton_->setAutoRaise(true);  // flat
  QFont sizeFont = PixelFont(QStringLiteral("Times New Roman"), 21);
  sizeFont.setItalic(true);
  fontButton_->setFont(sizeFont);
  fontButton_->setToolTip(QStringLiteral("発音記号の転送時の文字サイズを変更できます"));
  // The button's text is the copy size. ApplyCopyFont keeps it in step when the size changes.
  fontButton_->setText(QString::number(settings_.SubFontSize));
}

void ThaiPage::BuildOptionPanel(PanelBuilder& panel) {
  using enum Anchor;
  QLabel* rulesLabel = panel.Label(u"ルールNo：", {8, 14});
  ruleNumbers_ = panel.Output({80, 8, 540, 25}, Stretch);
  QLabel* presegmentedLabel = panel.Label(u"前処理：", {8, 47});
  presegmented_ = panel.Output({80, 42, 540, 24}, Stretch);
  rulesLabel->setBuddy(ruleNumbers_);
  presegmentedLabel->setBuddy(presegmented_);
  panel.Label(u"オプション：", {8, 76});
  // The boxes are built from kThaiOptionBoxes and are given settings_ along with the rows.
  optionBoxes_ = std::make_unique<OptionBoxes>(panel, kThaiOptionBoxes, settings_);
  panel.Label(u"調整方法：", {248, 120});
  panel.Label(u"タイ語欄で音節の区切りを半角スペースで調整して下さい", {258, 140});
  toneColorBox_ = panel.Check(u"発音記号を声調で色分けする", {16, 156});
  toneColorBox_->setChecked(settings_.ToneColor_Flg);
  // The legend: each tone's name in its colour.
  QString legend = QStringLiteral("声調：");
  // Tones 1 to 5 each become a span in ToneColor(tone), followed by a space. trimmed() drops the
  // space after the last one.
  for (int tone = 1; tone <= 5; ++tone)
    legend += QStringLiteral("<span style=\"color:%1\">%2</span> ")
                  .arg(ToneColor(tone).name(), ToneName(tone));
  QLabel* legendLabel = panel.Label(u"", {258, 158});
  legendLabel->setTextFormat(Qt::RichText);
  legendLabel->setText(legend.trimmed());
  legendLabel->adjustSize();
}

// Under the option panel: the syllable view, taking the rest of the page.
void ThaiPage::BuildCellView() {
  // Both stretch; the option panel stops at its height and the view takes the
  // rest. The compact window squeezes both to nothing.
  auto* page = static_cast<QVBoxLayout*>(layout());
  optionPanel_->setMaximumHeight(kOptionPanelHeight);
  cellView_ = new CellView(this);
  cellView_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  cellView_->setMinimumHeight(0);
  cellView_->SetToneColors(settings_.ToneColor_Flg);
  page->addWidget(cellView_, 1);
  // A toggle stores the choice in settings_ and recolours the cells at once, without a new
  // conversion.
  connect(toneColorBox_, &QCheckBox::toggled, this, [this](bool on) {
    settings_.ToneColor_Flg = on;
    cellView_->SetToneColors(on);
  });
}

void ThaiPage::Connect() {
  // Each button's clicked signal is connected to one slot of this page through a pointer to a
  // member.
  const std::pair<QToolButton*, void (ThaiPage::*)()> clicks[] = {
      {convertButton_, &ThaiPage::ConvertThai},
      {copyPhoneticButton_, &ThaiPage::CopyPhonetic},
      {copyKatakanaButton_, &ThaiPage::CopyKatakana},
      {fontButton_, &ThaiPage::ChooseCopyFont},
  };
  for (const auto& [button, slot] : clicks) connect(button, &QToolButton::clicked, this, slot);
  connect(thaiInput_, &EditField::EnterPressed, this, &ThaiPage::ConvertThai);
  // Every edit of the input is sent on as InputChanged, carrying the new text.
  connect(thaiInput_, &QLineEdit::textChanged, this, &ThaiPage::InputChanged);
}

// Do ! with Ctrl+Enter, each copy with Alt and a letter; Tab goes row by row,
// each field and then its button, then the option panel.
void ThaiPage::GiveKeysAndOrder() {
  GiveKeys(convertButton_, QKeySequence(Qt::CTRL | Qt::Key_Return), QStringLiteral("変換"));
  // GiveKeys binds Ctrl+Return only. The keypad Enter is a different key, so a second shortcut
  // covers it. It fires only while the button is visible, and animateClick goes through clicked,
  // so ConvertThai runs just as it does for a mouse press.
  auto* keypadEnter = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), convertButton_);
  keypadEnter->setContext(Qt::WindowShortcut);
  connect(keypadEnter, &QShortcut::activated, convertButton_, [this] {
    if (convertButton_->isVisible()) convertButton_->animateClick();
  });
  GiveKeys(copyPhoneticButton_, QKeySequence(Qt::ALT | Qt::Key_P),
           QStringLiteral("発音記号をリッチテキストでコピー"));
  GiveKeys(copyKatakanaButton_, QKeySequence(Qt::ALT | Qt::Key_K),
           QStringLiteral("カタカナをコピー"));
  // The visiting order is only stored here in tabOrder_, for TabOrder() to hand out. The option
  // boxes follow in the order Boxes() returns them.
  std::vector<QWidget*> order = {thaiInput_,   convertButton_,      syllables_, fontButton_,
                                 phonetic_,    copyPhoneticButton_, katakana_,  copyKatakanaButton_,
                                 ruleNumbers_, presegmented_};
  for (QCheckBox* box : optionBoxes_->Boxes()) order.push_back(box);
  tabOrder_ = std::move(order);
}

// Thai in Tahoma, the phonetic line in the copy font, the rest in the
// window's font. The Thai input leaves the input method on for the Thai
// keyboards of fcitx5 and ibus.
void ThaiPage::SetFonts() {
  const QString thai = QString::fromUtf16(kThaiFontName);
  const QString ipa = ToQ(settings_.IPAFont);  // installed: the window saw to it
  for (QWidget* field : {static_cast<QWidget*>(thaiInput_), static_cast<QWidget*>(syllables_),
                         static_cast<QWidget*>(presegmented_)})
    field->setFont(PointFont(thai, 14));
  phonetic_->setFont(PointFont(ipa, 12));
  katakana_->setFont(WindowFont());
  ruleNumbers_->setFont(WindowFont());
  thaiInput_->SetTyping(EditField::Typing::Thai);
  richCopy_->SetFont(PointFont(ipa, settings_.SubFontSize));
  // The cell view gets the same Thai and phonetic faces as the fields, plus the window font for
  // the rest.
  cellView_->SetFonts(PointFont(thai, 14), PointFont(ipa, 12), WindowFont());
}

void ThaiPage::FocusInput() { thaiInput_->setFocus(); }

QCheckBox* ThaiPage::OptionBox(const OptionRow& option) const { return optionBoxes_->Box(option); }

void ThaiPage::ConvertThai() {
  report_.Guarded([this] {
    // Control characters and blanks at both ends are dropped. Input that is empty after this
    // leaves every result line as it was.
    const Text input = TrimControlAndBlanks(ToText(thaiInput_->text()));
    if (input.empty()) return;
    // The options are copied, so this conversion runs from start to end with one set of options.
    const ThaiOptions options = settings_.options.thai;
    // The word lists are read afresh at every press: an edited list counts at once.
    const ThaiWordListsLoad load = LoadThaiWordLists(paths_.tdataFolder, options);
    // A list that cannot be read stops the conversion and leaves the results untouched. Warnings
    // alone are reported with false instead of true, and the conversion goes on.
    if (!load.error.empty()) {
      report_.DataProblem(
          paths_.tdataFolder,
          QStringLiteral("単語リストを読めませんでした。\n") + QString::fromStdString(load.error),
          true);
      return;
    }
    if (!load.warnings.empty()) {
      QStringList lines;
      for (const Text& warning : load.warnings) lines << ToQ(warning);
      report_.DataProblem(paths_.tdataFolder, lines.join(u'\n'), false);
    }
    // The conversion fills rows as it goes, and SyllableCells turns them into cells for the view.
    SyllableTable rows;
    const ThaiConversion out = ConvertThaiWithRows(input, load.lists, options, rows);
    presegmented_->setText(ToQ(out.presegmented));
    syllables_->setText(ToQ(out.syllables));
    phonetic_->setText(ToQ(out.phonetic));
    katakana_->setText(ToQ(out.katakana));
    ruleNumbers_->setText(ToQ(out.rules));
    // A result is read from its beginning: a line longer than its field
    // shows its start, as the edit controls of the first version did.
    for (OutputField* f : {presegmented_, syllables_, phonetic_, katakana_, ruleNumbers_})
      f->setCursorPosition(0);
    cellView_->SetCells(SyllableCells(rows.Rows()));
  });
}

void ThaiPage::CopyPhonetic() {
  // The line is then focused and selected, so the user sees what was copied.
  richCopy_->Copy(phonetic_->text());
  phonetic_->setFocus();
  phonetic_->selectAll();
}

void ThaiPage::CopyKatakana() { PlainCopy(katakana_); }

void ThaiPage::ChooseCopyFont() {
  FontDialog dialog(ToQ(settings_.IPAFont), settings_.SubFontSize, window());
  // A cancelled dialog changes nothing.
  if (dialog.exec() == QDialog::Accepted) ApplyCopyFont(dialog.ChosenFont(), dialog.ChosenSize());
}

void ThaiPage::ApplyCopyFont(const QString& name, int size) {
  // The family that will actually be used is compared, not the chosen name. A choice that resolves
  // to the current family leaves the setting alone and emits no CopyFontChanged.
  const QString used = CopyFontFamily(name);
  if (ToText(used) != settings_.IPAFont) {
    settings_.IPAFont = ToText(used);
    SetCopyFamily(used);
    emit CopyFontChanged(used);
  }
  if (size != settings_.SubFontSize) {
    settings_.SubFontSize = size;
    // Only the point size changes here, so a family set just above and a new size combine in the
    // buffer's font.
    QFont f = richCopy_->Font();
    f.setPointSize(size);
    richCopy_->SetFont(f);
    fontButton_->setText(QString::number(size));
  }
}

void ThaiPage::SetCopyFamily(const QString& family) {
  // The family is set on a copy of each current font, so size and style stay: a phonetic line at
  // 12 points stays at 12.
  QFont f = phonetic_->font();
  f.setFamily(family);
  phonetic_->setFont(f);
  f = richCopy_->Font();
  f.setFamily(family);
  richCopy_->SetFont(f);
  // The cell view is refreshed with the phonetic field's new font and the Thai font the syllables
  // field already carries.
  cellView_->SetFonts(syllables_->font(), phonetic_->font(), WindowFont());
}

void ThaiPage::ShowOptionPanel(bool shown) { ShowLowerPanel(panels_, kUpperHeight, shown); }

void ThaiPage::Clear() {
  thaiInput_->clear();
  // Only text and cells are emptied; the option boxes and settings keep their state.
  for (OutputField* f : {syllables_, phonetic_, katakana_, ruleNumbers_, presegmented_}) f->clear();
  cellView_->Clear();
  thaiInput_->setFocus();
}

}  // namespace quorvel
