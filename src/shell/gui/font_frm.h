// The copy-font dialog: the font and size in which the phonetic line goes to
// the clipboard as rich text.
#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;

namespace quorvel {

class TFontFrm : public QDialog {
  Q_OBJECT

 public:
  // ipaFont and subFontSize: the settings now; the dialog opens on them.
  TFontFrm(const QString& ipaFont, int subFontSize, QWidget* parent = nullptr);

  // The choice, read when OK was pressed.
  QString ChosenFont() const { return chosenFont_; }
  int ChosenSize() const { return chosenSize_; }

  // Scalable families that cover Latin, in the font database's order, less
  // those whose names begin with '@' or '$'.
  static QStringList FontFamilies();

 public slots:
  void Button1Click();  // OK
  void Button2Click();  // キャンセル

 private:
  void FontListFill();
  void SelectFontItem(const QString& ipaFont);
  void SizeListFill(int subFontSize);

  QComboBox* ComboBox1 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  QString chosenFont_;
  int chosenSize_ = 0;
};

}  // namespace quorvel
