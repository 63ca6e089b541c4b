/*
 * Makes a panel's controls at fixed rectangles and hands those marked Stretch or Right to a
 * RightAnchors object built for the designed width. The page-level functions stack a plain upper
 * panel over a sunken lower one in a margin-free vertical layout. While the lower panel is hidden,
 * an event filter keeps it at the page's width. The last functions name shortcut keys in tooltips
 * and build fonts by family and size.
 */
#include "shell/gui/panel_builder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/gui/anchors.h"
#include "shell/gui/edit_field.h"
#include "shell/gui/output_field.h"
#include "shell/settings.h"

namespace quorvel {

PanelBuilder::PanelBuilder(QWidget* panel, int designedWidth)
    : panel_(panel), anchors_(new RightAnchors(panel, designedWidth)) {}

void PanelBuilder::Place(QWidget* w, QRect place, Anchor anchor) {
  // The geometry is always set, but only Stretch and Right controls are then handed to the
  // anchors; None leaves the control where it was placed.
  w->setGeometry(place);
  if (anchor == Anchor::Stretch) anchors_->Stretch(w);
  if (anchor == Anchor::Right) anchors_->Pin(w);
}

QLabel* PanelBuilder::Label(const char16_t* caption, QPoint place, Anchor anchor) {
  auto* label = new QLabel(QString::fromUtf16(caption), panel_);
  label->move(place);
  // Sizing after the move keeps the given top-left corner and fits the width and height to the
  // caption, so any anchor starts from that fitted rectangle.
  label->adjustSize();
  if (anchor != Anchor::None) Place(label, label->geometry(), anchor);
  return label;
}

QCheckBox* PanelBuilder::Check(const char16_t* caption, QPoint place) {
  auto* box = new QCheckBox(QString::fromUtf16(caption), panel_);
  box->move(place);
  box->adjustSize();
  return box;
}

EditField* PanelBuilder::Edit(QRect place, Anchor anchor) {
  auto* edit = new EditField(panel_);
  // Raising the limit to kFieldMaxLength lets the field take a whole pasted line.
  edit->setMaxLength(kFieldMaxLength);
  Place(edit, place, anchor);
  return edit;
}

OutputField* PanelBuilder::Output(QRect place, Anchor anchor) {
  auto* output = new OutputField(panel_);
  Place(output, place, anchor);
  return output;
}

QToolButton* PanelBuilder::Button(const char16_t* caption, QRect place, Anchor anchor) {
  auto* button = new QToolButton(panel_);
  button->setText(QString::fromUtf16(caption));
  button->setFocusPolicy(Qt::TabFocus);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Place(button, place, anchor);
  return button;
}

QPushButton* PanelBuilder::Push(const char16_t* caption, QRect place, Anchor anchor) {
  auto* button = new QPushButton(QString::fromUtf16(caption), panel_);
  Place(button, place, anchor);
  return button;
}

void PanelBuilder::Pin(QWidget* w) { anchors_->Pin(w); }

void PanelBuilder::SpreadRows(int designedHeight) { anchors_->SpreadRows(designedHeight); }

QFrame* MakePanel(QWidget* parent, bool sunken) {
  auto* panel = new QFrame(parent);
  if (sunken) panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return panel;
}

namespace {

// Keeps a hidden lower panel as wide as its page, so that its fields have
// the width they will show at.
class HiddenPanelWidth : public QObject {
 public:
  HiddenPanelWidth(QWidget* page, QFrame* lower) : QObject(page), page_(page), lower_(lower) {
    page->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only page resizes matter, and only while the lower panel is hidden; once it is shown, the
    // layout sizes it.
    if (watched == page_ && event->type() == QEvent::Resize && lower_->isHidden()) {
      const QSize old = lower_->size();
      // Height 0 because only the width reaches the fields.
      lower_->resize(page_->width(), 0);
      // A hidden widget hears of its new size only when shown: its fields
      // are told now.
      QResizeEvent resized(lower_->size(), old);
      QCoreApplication::sendEvent(lower_, &resized);
    }
    // Returning false lets the page handle its own resize as usual.
    return false;
  }

 private:
  QWidget* page_;
  QFrame* lower_;
};

}  // namespace

PagePanels MakePagePanels(QWidget* page, int upperHeight) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const PagePanels panels{MakePanel(page, false), MakePanel(page, true)};
  panels.upper->setMinimumHeight(upperHeight);
  // Both panels get stretch 1, so the upper one is held at its height only by the limits
  // ShowLowerPanel sets.
  layout->addWidget(panels.upper, 1);
  layout->addWidget(panels.lower, 1);
  // Parented to the page, the filter lives and dies with it, so no pointer to it is kept.
  new HiddenPanelWidth(page, panels.lower);
  return panels;
}

void ShowLowerPanel(const PagePanels& panels, int upperHeight, bool shown) {
  panels.upper->setMinimumHeight(upperHeight);
  // Shown: minimum equals maximum, so the upper panel is fixed at upperHeight and the lower one
  // gets the rest; hidden: the cap is lifted and the upper panel fills the page.
  panels.upper->setMaximumHeight(shown ? upperHeight : QWIDGETSIZE_MAX);
  if (!shown) panels.lower->resize(panels.upper->parentWidget()->width(), 0);  // nothing half shown
  panels.lower->setVisible(shown);
  // Activating the layout applies the new limits now rather than on a later pass of the event
  // loop.
  if (QLayout* layout = panels.upper->parentWidget()->layout()) layout->activate();
}

void GiveKeys(QAbstractButton* button, const QKeySequence& keys, const QString& what) {
  button->setShortcut(keys);
  const QString named = KeysText(keys);
  // With an empty what, the tooltip is the keys alone, for example "Ctrl+Enter".
  button->setToolTip(what.isEmpty() ? named : what + QStringLiteral(" (") + named + u')');
}

QString KeysText(const QKeySequence& keys) {
  QString text = keys.toString(QKeySequence::NativeText);
  text.replace(QStringLiteral("Return"), QStringLiteral("Enter"));
  return text;
}

QFont PixelFont(const QString& family, int pixels) {
  QFont f(family);
  f.setPixelSize(pixels);
  return f;
}

QFont PointFont(const QString& family, int points) {
  QFont f(family);
  f.setPointSize(points);
  return f;
}

QFont WindowFont() { return PixelFont(QString::fromUtf16(kJapaneseFontName), 13); }

}  // namespace quorvel
