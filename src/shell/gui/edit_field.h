// A one-line edit field of the window: how it meets the input method, and
// Enter reported as a signal and swallowed.
#pragma once

#include <QLineEdit>

namespace quorvel {

class EditField : public QLineEdit {
  Q_OBJECT

 public:
  // What a field is typed in. fcitx5 and ibus give the Thai keyboard as an
  // input method of its own (keyboard-th, xkb:th, m17n), and neither honours
  // a hint that would keep a Japanese engine out while letting a Thai keyboard
  // in (Qt::ImhLatinOnly, ImhPreferLatin, ImhNoPredictiveText and
  // ImhSensitiveData all leave mozc typing kana; ImhHiddenText turns the
  // Thai keyboard off as well). So a field that takes Thai leaves the input
  // method on, and the user picks the Thai keyboard there.
  enum class Typing {
    Kana,   // input method on: kana through mozc or anthy
    Thai,   // input method on, for the Thai keyboards of fcitx5 and ibus; no prediction
    Latin,  // input method off: keys straight from the keyboard layout (romaji, IPA)
  };

  explicit EditField(QWidget* parent = nullptr);

  void SetTyping(Typing typing);
  Typing TypedIn() const { return typing_; }
  bool InputMethodOn() const { return typing_ != Typing::Latin; }

  // Off for Latin: fcitx5 and ibus read Qt::ImEnabled; the widget attribute
  // alone does not stop them.
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 signals:
  void EnterPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Typing typing_ = Typing::Kana;
};

}  // namespace quorvel
