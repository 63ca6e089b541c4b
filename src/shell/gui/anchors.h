// Keeps children of a panel at their designed distance from its right edge
// while the panel's width changes: fields stretch (left and right edges
// fixed), buttons move (right edge fixed, width kept).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace quorvel {

class RightAnchors : public QObject {
 public:
  // designedWidth: the panel's width for which the children's places are given.
  RightAnchors(QWidget* panel, int designedWidth);

  void Stretch(QWidget* child);
  void Pin(QWidget* child);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Item {
    QPointer<QWidget> widget;
    int rightGap;
    bool stretch;
  };
  void Add(QWidget* child, bool stretch);
  void Apply();

  QWidget* panel_;
  int designedWidth_;
  std::vector<Item> items_;
};

}  // namespace quorvel
