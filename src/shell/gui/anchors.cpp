/*
 * Keeps a Qt panel's child widgets placed as the panel resizes: an event filter on the panel calls
 * Apply on every resize. Stretch and Pin record each widget's gap to the right edge of the
 * designed width, so they must run while widgets still have their designed geometry; Apply keeps
 * that gap by widening stretched widgets or moving pinned ones. SpreadRows snapshots every child's
 * designed rectangle, taking its growth flag from items already added, so it belongs after Stretch
 * and Pin.
 */
#include "shell/gui/anchors.h"

#include <QEvent>
#include <algorithm>

namespace quorvel {

RightAnchors::RightAnchors(QWidget* panel, int designedWidth)
    : QObject(panel), panel_(panel), designedWidth_(designedWidth) {
  panel->installEventFilter(this);
}

void RightAnchors::Stretch(QWidget* child) { Add(child, true); }
void RightAnchors::Pin(QWidget* child) { Add(child, false); }

void RightAnchors::Add(QWidget* child, bool stretch) {
  const QRect g = child->geometry();
  items_.push_back({child, designedWidth_ - (g.x() + g.width()), stretch});
}

void RightAnchors::SpreadRows(int designedHeight) {
  designedHeight_ = designedHeight;
  rows_.clear();
  for (QObject* child : panel_->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w) continue;
    bool grows = false;
    for (const Item& item : items_)
      if (item.widget == w) grows = item.stretch;
    rows_.push_back({w, w->geometry(), grows});
  }
}

bool RightAnchors::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panel_ && event->type() == QEvent::Resize) Apply();
  return false;
}

void RightAnchors::Apply() {
  const int width = panel_->width();
  for (const Item& item : items_) {
    if (!item.widget) continue;
    QRect g = item.widget->geometry();
    if (item.stretch)
      g.setWidth(std::max(0, width - item.rightGap - g.x()));
    else
      g.moveLeft(width - item.rightGap - g.width());
    item.widget->setGeometry(g);
  }
  ApplyRows();
}

void RightAnchors::ApplyRows() {
  if (designedHeight_ <= 0) return;
  // Never below 1, so a panel shorter than designed keeps designed rows; e.g. designed 200, height
  // 300 gives 1.5, moving a centre at 50 to 75.
  const double scale = std::max(1.0, double(panel_->height()) / designedHeight_);
  for (const Row& row : rows_) {
    if (!row.widget) continue;
    const double centre = (row.designed.y() + row.designed.height() / 2.0) * scale;
    const int height = row.grows ? int(row.designed.height() * scale) : row.designed.height();
    QRect g = row.widget->geometry();
    g.setTop(int(centre - height / 2.0));
    g.setHeight(height);
    row.widget->setGeometry(g);
  }
}

}  // namespace quorvel
