// The copy-font dialog: the font and size in which the phonetic line goes to
// the clipboard as rich text. Both are typed freely: the name need not be in
// the list, the size need not be from 9 to 30.
#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

namespace quorvel {

class FontDialog : public QDialog {
  Q_OBJECT

 public:
  // ipaFont and subFontSize: the settings now; the dialog opens on them (on
  // the family actually used when ipaFont is not installed).
  FontDialog(const QString& ipaFont, int subFontSize, QWidget* parent = nullptr);

  // The choice, read when OK was pressed.
  QString ChosenFont() const { return chosenFont_; }
  int ChosenSize() const { return chosenSize_; }

  // The family names of the list (see FontFamilyNames).
  static QStringList FontFamilies();

  QComboBox* FontBox() const { return fontBox_; }
  QComboBox* SizeBox() const { return sizeBox_; }
  QPushButton* OkButton() const { return okButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }

 public slots:
  // OK: takes the typed name and size (a size that is not a whole number
  // counts as the default) and closes the dialog accepted.
  void TakeChoice();

 private:
  void FillFontList(const QString& ipaFont);
  void FillSizeList(int subFontSize);

  QComboBox* fontBox_ = nullptr;
  QComboBox* sizeBox_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QString chosenFont_;
  int chosenSize_ = 0;
};

}  // namespace quorvel
