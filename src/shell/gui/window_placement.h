// The main window's size and place on screen, counted, like the place saved
// in the settings, with the caption and frame the window manager adds. The
// frame is known only once the window is mapped and framed, a moment after
// the first show, so the place is settled once more when it becomes known.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>

class QWidget;

namespace quorvel {

class WindowPlacement : public QObject {
 public:
  // outerWidth: the window's width with its frame.
  WindowPlacement(QWidget* window, int outerWidth);

  // Caption and frame as the window manager draws them; nothing before the
  // window is framed, or without a window manager.
  QSize FrameExtra() const;
  // Client height when the window's outer height is outerHeight.
  int ClientHeightFor(int outerHeight) const;

  // Keeps the width and gives the window clientHeight.
  void SetClientHeight(int clientHeight);
  // The outer width, clientHeight, and the frame's top left at saved, or
  // centred on the screen when saved is left of 0 or off every screen.
  void Place(QPoint saved, int clientHeight);

  // From the first show on: calls place once, as soon as the frame is known
  // (looked for at every FrameMayBeKnown and a few times a second).
  void PlaceAgainWhenFramed(std::function<void()> place);
  // The window moved or was activated: the frame may have come.
  void FrameMayBeKnown();

 private:
  void MoveFrameTo(QPoint topLeft);

  QWidget* window_;
  int outerWidth_;
  std::function<void()> placeAgain_;
  bool framed_ = false;
};

}  // namespace quorvel
