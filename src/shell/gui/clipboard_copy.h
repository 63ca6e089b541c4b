// The copy buttons. The phonetic line goes to the clipboard as rich text in
// the copy font and size, so that it keeps its look in a word processor (IPA
// letters with combining tone marks, which many fonts cannot show); the other
// lines go as plain text.
#pragma once

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QPoint>
#include <QString>

class QTextEdit;
class QWidget;

namespace quorvel {

class RichCopy {
 public:
  // Makes the buffer the line passes through: a 1 x 1 rich-text edit at
  // place on parent, in the colour of a button, never focused.
  RichCopy(QWidget* parent, QPoint place);

  // The copy font: its family and its size in points.
  QFont Font() const;
  void SetFont(const QFont& font);

  // Puts line on the clipboard as text/plain, text/rtf and text/html, set
  // wholly in the copy font. The buffer keeps the line until the next copy.
  void Copy(const QString& line);

  const QTextEdit* Buffer() const { return buffer_; }

 private:
  QTextEdit* buffer_;
};

// Gives field the focus, selects its whole text and puts the text on the
// clipboard (directly: a field's copy() leaves the clipboard alone when the
// field is empty).
template <class Field>
void PlainCopy(Field* field) {
  field->setFocus();
  field->selectAll();
  QGuiApplication::clipboard()->setText(field->text());
}

}  // namespace quorvel
