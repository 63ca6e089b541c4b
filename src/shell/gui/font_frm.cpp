/*
 * Builds the same copy-font dialog as TFontFrm, giving every control an object name (Label1 to
 * Label4, ComboBox1 and ComboBox2, Button1 and Button2) so it can be found by that name. The
 * family list is built here from the font database rather than taken from elsewhere. The
 * constructor fills the family list before selecting in it and falls back to the text "Segoe UI"
 * when the setting is not listed. Button1Click stores the choice and accepts; Button2Click only
 * rejects, leaving chosenFont_ empty and chosenSize_ at 0.
 */
#include "shell/gui/font_frm.h"

#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "shell/settings.h"

namespace quorvel {

namespace {

constexpr int kDesignedWidth = 394;
constexpr int kDesignedHeight = 173;

struct LabelRow {
  const char* name;
  const char16_t* caption;
  int x, y;
};
constexpr LabelRow kLabels[] = {
    {"Label1", u"■copyボタンでクリップボードに置く時の発音記号フォントを指定できます。", 8, 8},
    {"Label2", u"※補足：形式はリッチテキストに変換します。", 16, 32},
    {"Label3", u"・発音記号フォント：", 32, 64},
    {"Label4", u"・リッチテキスト化する際の文字の大きさ：", 32, 97},
};

// A pixel size, unlike a point size, does not scale with the screen's dots per inch, so the
// laid-out captions keep their designed widths.
QFont PixelFont(const QString& family, int pixels) {
  QFont f(family);
  f.setPixelSize(pixels);
  return f;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, int x, int y, int width) {
  auto* box = new QComboBox(parent);
  // The object name comes from the caller, so each box can later be looked up with findChild under
  // that name.
  box->setObjectName(QString::fromLatin1(name));
  box->setFont(PixelFont(QStringLiteral("Segoe UI"), 13));
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);  // a typed value is not added to the list
  box->setMaxVisibleItems(20);
  // Completion while typing offers only names whose case matches the letters typed.
  box->completer()->setCaseSensitivity(Qt::CaseSensitive);
  box->move(x, y);
  box->resize(width, box->sizeHint().height());
  return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int x) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(x, 137, 85, 28);
  return button;
}

}  // namespace

TFontFrm::TFontFrm(const QString& ipaFont, int subFontSize, QWidget* parent) : QDialog(parent) {
  // FormCreate
  setObjectName(QStringLiteral("FontFrm"));
  setFont(PixelFont(QStringLiteral("MS UI Gothic"), 13));
  int width = kDesignedWidth;
  for (const LabelRow& row : kLabels) {
    auto* label = new QLabel(QString::fromUtf16(row.caption), this);
    label->setObjectName(QString::fromLatin1(row.name));
    label->move(row.x, row.y);
    label->adjustSize();
    // Wider than designed when the first line's font runs wider: every word shows.
    width = std::max(width, row.x + label->width() + 8);
  }
  ComboBox1 = MakeCombo(this, "ComboBox1", 176, 56, 185);
  ComboBox2 = MakeCombo(this, "ComboBox2", 301, 91, 60);
  auto* ok = MakeButton(this, "Button1", QStringLiteral("OK"), 197);
  auto* cancel = MakeButton(this, "Button2", QStringLiteral("キャンセル"), 288);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &TFontFrm::Button1Click);
  connect(cancel, &QPushButton::clicked, this, &TFontFrm::Button2Click);

  FontListFill();
  // This must follow FontListFill, because findText searches only the items already added.
  SelectFontItem(ipaFont);
  SizeListFill(subFontSize);

  // FormShow: a fixed dialog with its caption.
  setWindowTitle(QStringLiteral("発音記号のフォント指定"));
  setFixedSize(width, kDesignedHeight);
}

QStringList TFontFrm::FontFamilies() {
  QStringList families;
  // Only families that list the Latin writing system are offered, in the order the database
  // returns them.
  for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
    if (family.startsWith(u'@') || family.startsWith(u'$')) continue;
    // Private families are dropped, and so are families that are not scalable.
    if (QFontDatabase::isPrivateFamily(family) || !QFontDatabase::isScalable(family)) continue;
    families << family;
  }
  return families;
}

void TFontFrm::FontListFill() { ComboBox1->addItems(FontFamilies()); }

void TFontFrm::SelectFontItem(const QString& ipaFont) {
  const int i = ComboBox1->findText(ipaFont, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i >= 0)
    ComboBox1->setCurrentIndex(i);
  else
    ComboBox1->setEditText(QStringLiteral("Segoe UI"));
}

void TFontFrm::SizeListFill(int subFontSize) {
  for (int size = 9; size <= 30; ++size) ComboBox2->addItem(QString::number(size));
  // The sizes 9 to 30 fill the list, while the setting is shown as text even when it lies outside
  // that range, e.g. 40.
  ComboBox2->setEditText(QString::number(subFontSize));
}

void TFontFrm::Button1Click() {
  chosenFont_ = ComboBox1->currentText();
  // The size text is turned into a number here; any size typed into the box is taken as it stands.
  chosenSize_ = FontSizeOrDefault(ComboBox2->currentText().toStdU16String());
  accept();
}

// Rejecting leaves chosenFont_ and chosenSize_ untouched.
void TFontFrm::Button2Click() { reject(); }

}  // namespace quorvel
