#include "shell/gui/edit_field.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>

namespace quorvel {

EditField::EditField(QWidget* parent) : QLineEdit(parent) {}

void EditField::SetInputMethodOn(bool on) {
  inputMethodOn_ = on;
  setAttribute(Qt::WA_InputMethodEnabled, on);
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

QVariant EditField::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled) return inputMethodOn_;
  return QLineEdit::inputMethodQuery(query);
}

void EditField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit EnterPressed();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace quorvel
