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
}

}  // namespace quorvel
