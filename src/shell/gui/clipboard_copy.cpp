/*
 * Passes a line through a 1 x 1 rich-text edit so that it takes on the copy font. It then puts the
 * line on the clipboard along with that font's family and point size. The parent owns the edit,
 * and SetFont governs every copy made after it.
 */
#include "shell/gui/clipboard_copy.h"

#include <QTextEdit>

#include "shell/gui/rich_text.h"

namespace quorvel {

RichCopy::RichCopy(QWidget* parent, QPoint place) : buffer_(new QTextEdit(parent)) {
  buffer_->setGeometry(QRect(place, QSize(1, 1)));
  buffer_->setFrameStyle(QFrame::NoFrame);
  buffer_->setFocusPolicy(Qt::NoFocus);
  buffer_->setAcceptRichText(false);
  buffer_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  buffer_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette buttonColour = buffer_->palette();
  buttonColour.setColor(QPalette::Base, buttonColour.color(QPalette::Button));
  buffer_->setPalette(buttonColour);
}

QFont RichCopy::Font() const { return buffer_->font(); }

void RichCopy::SetFont(const QFont& font) { buffer_->setFont(font); }

void RichCopy::Copy(const QString& line) {
  buffer_->setPlainText(line);  // takes the buffer's font and size
  const QFont f = buffer_->font();
  // The family and point size come from the buffer's current font, so they follow the last
  // SetFont.
  QGuiApplication::clipboard()->setMimeData(
      RichTextMimeData(buffer_->toPlainText(), f.family(), f.pointSize()));
}

}  // namespace quorvel
