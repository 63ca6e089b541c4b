#include "shell/gui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace quorvel {

namespace {

// True when enough of a frame's caption bar at topLeft lies on one of the
// screens for the user to grab it. A place saved on a monitor that is gone, or
// written by hand far outside, would open the window where nobody can reach it.
bool CaptionOnAScreen(QPoint topLeft, int outerWidth) {
  constexpr int kGrip = 48;  // pixels of caption, both ways, that must show
  const QRect caption(topLeft, QSize(outerWidth, kGrip));
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect shown = caption.intersected(s->geometry());
    if (shown.width() >= kGrip && shown.height() >= kGrip / 2 && shown.top() == caption.top())
      return true;
  }
  return false;
}

}  // namespace

WindowPlacement::WindowPlacement(QWidget* window, int outerWidth)
    : QObject(window), window_(window), outerWidth_(outerWidth) {}

QSize WindowPlacement::FrameExtra() const {
  const QWindow* handle = window_->windowHandle();
  if (!handle) return {};
  const QMargins m = handle->frameMargins();
  return {std::max(0, m.left() + m.right()), std::max(0, m.top() + m.bottom())};
}

int WindowPlacement::ClientHeightFor(int outerHeight) const {
  return outerHeight - FrameExtra().height();
}

void WindowPlacement::SetClientHeight(int clientHeight) {
  window_->resize(window_->width(), clientHeight);
}

void WindowPlacement::Place(QPoint saved, int clientHeight) {
  const QSize extra = FrameExtra();
  window_->resize(outerWidth_ - extra.width(), clientHeight);
  const int outerWidth = window_->width() + extra.width();
  if (saved.x() < 0 || !CaptionOnAScreen(saved, outerWidth)) {
    const QScreen* s = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    const QRect area = s ? s->geometry() : QRect(0, 0, outerWidth_, 480);
    const int outerHeight = window_->height() + extra.height();
    MoveFrameTo(
        {area.x() + (area.width() - outerWidth) / 2, area.y() + (area.height() - outerHeight) / 2});
  } else {
    MoveFrameTo(saved);
  }
}

void WindowPlacement::MoveFrameTo(QPoint topLeft) {
  if (QWindow* handle = window_->windowHandle())
    handle->setFramePosition(topLeft);
  else
    window_->move(topLeft);
}

void WindowPlacement::PlaceAgainWhenFramed(std::function<void()> place) {
  placeAgain_ = std::move(place);
  // Not every window manager reports the frame by a move: it is looked for
  // ten times, every tenth of a second.
  auto* poll = new QTimer(this);
  connect(poll, &QTimer::timeout, this, [this, poll, tries = 0]() mutable {
    FrameMayBeKnown();
    if (framed_ || ++tries >= 10) {
      poll->stop();
      poll->deleteLater();
    }
  });
  poll->start(100);
}

void WindowPlacement::FrameMayBeKnown() {
  if (!placeAgain_ || framed_ || FrameExtra().isNull()) return;
  framed_ = true;
  placeAgain_();
}

}  // namespace quorvel
