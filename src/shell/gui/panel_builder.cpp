#include "shell/gui/panel_builder.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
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
  w->setGeometry(place);
  if (anchor == Anchor::Stretch) anchors_->Stretch(w);
  if (anchor == Anchor::Right) anchors_->Pin(w);
}

QLabel* PanelBuilder::Label(const char16_t* caption, QPoint place) {
  auto* label = new QLabel(QString::fromUtf16(caption), panel_);
  label->move(place);
  label->adjustSize();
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
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Place(button, place, anchor);
  return button;
}

QPushButton* PanelBuilder::Push(const char16_t* caption, QRect place, Anchor anchor) {
  auto* button = new QPushButton(QString::fromUtf16(caption), panel_);
  Place(button, place, anchor);
  return button;
}

QFrame* MakePanel(QWidget* parent, bool sunken) {
  auto* panel = new QFrame(parent);
  if (sunken) panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return panel;
}

PagePanels MakePagePanels(QWidget* page, int upperHeight) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const PagePanels panels{MakePanel(page, false), MakePanel(page, true)};
  panels.upper->setFixedHeight(upperHeight);
  layout->addWidget(panels.upper);
  layout->addWidget(panels.lower, 1);
  return panels;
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
