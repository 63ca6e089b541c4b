// Makes the controls of one panel of the window at their designed places, and
// keeps those the panel names anchored to its right edge: fields stretch with
// the width, buttons move with the right edge. Each call returns the control,
// which the page keeps in a member of its own.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QKeySequence;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace quorvel {

class EditField;
class OutputField;
class RightAnchors;

// Fields hold whole lines; QLineEdit would cut anything over 32767 letters.
inline constexpr int kFieldMaxLength = 1 << 24;

enum class Anchor { None, Stretch, Right };

class PanelBuilder {
 public:
  // designedWidth: the panel's width for which the places are given.
  PanelBuilder(QWidget* panel, int designedWidth);

  // Labels and check boxes are sized to their captions.
  QLabel* Label(const char16_t* caption, QPoint place, Anchor anchor = Anchor::None);
  QCheckBox* Check(const char16_t* caption, QPoint place);
  // A line edit for what the user types.
  EditField* Edit(QRect place, Anchor anchor);
  // A field that shows a result (it stays quick however long the line).
  OutputField* Output(QRect place, Anchor anchor);
  // A speed button: Tab reaches it, a click does not take the focus, so the
  // field that had it keeps its selection (the tone buttons replace it).
  QToolButton* Button(const char16_t* caption, QRect place, Anchor anchor);
  QPushButton* Push(const char16_t* caption, QRect place, Anchor anchor);
  // Keeps w at its distance from the right edge from now on.
  void Pin(QWidget* w);
  // The controls made so far share out any height beyond designedHeight.
  void SpreadRows(int designedHeight);

 private:
  void Place(QWidget* w, QRect place, Anchor anchor);

  QWidget* panel_;
  RightAnchors* anchors_;
};

// A panel of the bottom bar; sunken panels have a border.
QFrame* MakePanel(QWidget* parent, bool sunken);

// The panels of a page are laid out for a page this wide (the window's client
// width less the tab widget's borders).
inline constexpr int kDesignedPageWidth = 626;

// A page's two panels, one above the other: the upper one upperHeight high,
// which the compact window shows; below it the sunken one the "Option" button
// reveals, taking the rest of the page.
struct PagePanels {
  QFrame* upper;
  QFrame* lower;
};
PagePanels MakePagePanels(QWidget* page, int upperHeight);

// Shows a page's lower panel in full (the upper one at its designed height)
// or hides it (the upper one taking the whole page).
void ShowLowerPanel(const PagePanels& panels, int upperHeight, bool shown);

// Gives button its keys and says them in its tooltip after what it does,
// for example "発音記号をコピー (Alt+P)".
void GiveKeys(QAbstractButton* button, const QKeySequence& keys, const QString& what);
// Keys as the tooltips name them: the Return key is called Enter, as on
// the keyboard ("Ctrl+Enter").
QString KeysText(const QKeySequence& keys);

QFont PixelFont(const QString& family, int pixels);
QFont PointFont(const QString& family, int points);
// The window's font, which labels, buttons and the Japanese-text fields use.
QFont WindowFont();

}  // namespace quorvel
