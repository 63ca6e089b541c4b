// Keeps children of a panel at their designed distance from its right edge
// while the panel's width changes: fields stretch (left and right edges
// fixed), buttons move (right edge fixed, width kept). A panel that spreads
// its rows also shares out the height it has beyond its designed one: every
// row moves down in proportion, fields grow taller, the rest keep theirs.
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
  // From now on the rows of the children made so far spread over any height
  // beyond designedHeight.
  void SpreadRows(int designedHeight);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Item {
    QPointer<QWidget> widget;
    int rightGap;
    bool stretch;
  };
  struct Row {
    QPointer<QWidget> widget;
    QRect designed;
    bool grows;
  };
  void Add(QWidget* child, bool stretch);
  void Apply();
  void ApplyRows();

  QWidget* panel_;
  int designedWidth_;
  std::vector<Item> items_;
  int designedHeight_ = 0;
  std::vector<Row> rows_;
};

}  // namespace quorvel
