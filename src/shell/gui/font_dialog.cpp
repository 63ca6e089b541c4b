/*
 * Builds the copy-font dialog by hand at fixed pixel places: four captions from a table, an
 * editable combo box each for family and size, and OK and キャンセル buttons. The constructor lays out
 * the controls before filling the lists, so the family box can open on the setting or, failing
 * that, on the family the copy font is actually set in. OK copies both typed texts into
 * chosenFont_ and chosenSize_ and accepts. The caller reads them through ChosenFont and ChosenSize
 * once exec has returned.
 */
#include "shell/gui/font_dialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "shell/gui/copy_font.h"
#include "shell/gui/panel_builder.h"
#include "shell/settings.h"

namespace quorvel {

namespace {

constexpr int kDesignedWidth = 394;
constexpr int kDesignedHeight = 173;

struct LabelRow {
  const char16_t* caption;
  int x, y;
};
constexpr LabelRow kLabels[] = {
    {u"■copyボタンでクリップボードに置く時の発音記号フォントを指定できます。", 8, 8},
    {u"※補足：形式はリッチテキストに変換します。", 16, 32},
    {u"・発音記号フォント：", 32, 64},
    {u"・リッチテキスト化する際の文字の大きさ：", 32, 97},
};

QComboBox* MakeCombo(QWidget* parent, int x, int y, int width) {
  auto* box = new QComboBox(parent);
  box->setFont(PixelFont(QStringLiteral("Segoe UI"), 13));
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);  // a typed value is not added to the list
  box->setMaxVisibleItems(20);
  // Completion while typing offers only names whose case matches the letters typed.
  box->completer()->setCaseSensitivity(Qt::CaseSensitive);
  box->move(x, y);
  // The width comes from the caller; the height comes from the box's own size hint, so it follows
  // the 13-pixel font set just above.
  box->resize(width, box->sizeHint().height());
  return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, int x) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(x, 137, 85, 28);
  return button;
}

}  // namespace

FontDialog::FontDialog(const QString& ipaFont, int subFontSize, QWidget* parent) : QDialog(parent) {
  setFont(PixelFont(QStringLiteral("MS UI Gothic"), 13));
  // The width starts at the designed 394 and only grows: a first caption 400 pixels wide at x 8
  // gives 8 + 400 + 8 = 416.
  int width = kDesignedWidth;
  QList<QLabel*> labels;
  for (const LabelRow& row : kLabels) {
    auto* label = new QLabel(QString::fromUtf16(row.caption), this);
    label->move(row.x, row.y);
    label->adjustSize();
    labels << label;
    // Wider than designed when the first line's font runs wider: every word shows.
    width = std::max(width, row.x + label->width() + 8);
  }
  fontBox_ = MakeCombo(this, 176, 56, 185);
  sizeBox_ = MakeCombo(this, 301, 91, 60);
  // The indices follow kLabels: rows 2 and 3 are the font and size captions beside the two boxes.
  labels[2]->setBuddy(fontBox_);
  labels[3]->setBuddy(sizeBox_);
  okButton_ = MakeButton(this, QStringLiteral("OK"), 197);
  cancelButton_ = MakeButton(this, QStringLiteral("キャンセル"), 288);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &FontDialog::TakeChoice);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  FillFontList(ipaFont);
  FillSizeList(subFontSize);

  // A fixed dialog with its caption.
  setWindowTitle(QStringLiteral("発音記号のフォント指定"));
  setFixedSize(width, kDesignedHeight);
}

QStringList FontDialog::FontFamilies() { return FontFamilyNames(); }

// The list of families, on ipaFont when it is one of them (compared exactly),
// else on the family the copy font is actually set in.
void FontDialog::FillFontList(const QString& ipaFont) {
  fontBox_->addItems(FontFamilies());
  // The match is exact and case-sensitive, so a setting "arial" does not select "Arial" and falls
  // through to the copy font's family.
  const int i = fontBox_->findText(ipaFont, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i >= 0) {
    fontBox_->setCurrentIndex(i);
    return;
  }
  const QString used = CopyFontFamily(ipaFont);
  const int j = fontBox_->findText(used, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (j >= 0)
    fontBox_->setCurrentIndex(j);
  else
    fontBox_->setEditText(used);
}

void FontDialog::FillSizeList(int subFontSize) {
  // The list holds the 22 sizes from 9 to 30, yet the setting is shown as text whatever it is, so
  // a saved 40 still opens as 40.
  for (int size = 9; size <= 30; ++size) sizeBox_->addItem(QString::number(size));
  sizeBox_->setEditText(QString::number(subFontSize));
}

void FontDialog::TakeChoice() {
  chosenFont_ = fontBox_->currentText();
  // The size text is turned into a number here, so a size typed outside the list is taken as it
  // stands.
  chosenSize_ = FontSizeOrDefault(sizeBox_->currentText().toStdU16String());
  accept();
}

}  // namespace quorvel
