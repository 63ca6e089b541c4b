// A one-line edit field of the window: the input method on or off per field,
// and Enter reported as a signal and swallowed.
#pragma once

#include <QLineEdit>

namespace quorvel {

class EditField : public QLineEdit {
  Q_OBJECT

 public:
  explicit EditField(QWidget* parent = nullptr);

  // Off: keys reach the field directly, as from a keyboard layout (fcitx5 and
  // ibus read Qt::ImEnabled; the widget attribute alone does not stop them).
  void SetInputMethodOn(bool on);
  bool InputMethodOn() const { return inputMethodOn_; }

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 signals:
  void EnterPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool inputMethodOn_ = true;
};

}  // namespace quorvel
