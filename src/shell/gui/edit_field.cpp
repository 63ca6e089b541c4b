/*
 * Turns the input method on or off according to the typing mode and reports Enter as a signal.
 * SetTyping sets the widget attribute and the Qt::ImEnabled answer from the same mode, so the two
 * always agree. When the field already has focus it asks the input method to query again, so the
 * change takes effect at once.
 */
#include "shell/gui/edit_field.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>

namespace quorvel {

EditField::EditField(QWidget* parent) : QLineEdit(parent) {}

void EditField::SetTyping(Typing typing) {
  typing_ = typing;
  setAttribute(Qt::WA_InputMethodEnabled, InputMethodOn());
  setInputMethodHints(typing == Typing::Thai ? Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase
                                             : Qt::ImhNone);
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
}

QVariant EditField::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled) return InputMethodOn();
  return QLineEdit::inputMethodQuery(query);
}

void EditField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter is accepted and not passed to QLineEdit, so returnPressed is not emitted and the key
    // does not reach the parent.
    event->accept();
    emit EnterPressed();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace quorvel
