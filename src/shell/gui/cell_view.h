// The syllable view under the Thai page's lines: each syllable of the last
// conversion as a small column (Thai letters, phonetic, katakana, and the
// rule number small at the foot), the columns wrapping like words of a text.
// The phonetic is coloured by its tone unless colours are off.
//
// Quick for a pasted article: the widths of the cells are measured once when
// the cells are set, wrapping is arithmetic on them, and painting draws only
// the lines in view.
//
// Cells are selected with the mouse (click, drag, shift-click) or Ctrl+A;
// Ctrl+C (or Copy) puts them on the clipboard as an HTML table (a row per
// cell: Thai, phonetic, katakana, rule; fonts and tone colours kept) and as
// tab-separated text (the same rows). Hovering a cell tells its rule number,
// and for a listed word that it comes from the exception list.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QString>
#include <array>
#include <vector>

#include "pipeline/syllable_cells.h"

class QMimeData;

namespace quorvel {

// The colour of each tone in the view and the legend: 1 mid, 2 low, 3
// falling, 4 high, 5 rising.
QColor ToneColor(int tone);
// The tones' names as the legend shows them, in tone order.
QString ToneName(int tone);

class CellView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit CellView(QWidget* parent = nullptr);

  void SetCells(std::vector<SyllableCell> cells);
  void Clear() { SetCells({}); }
  const std::vector<SyllableCell>& Cells() const { return cells_; }

  // thai: the Thai letters; phonetic: the IPA; other: katakana and rule.
  void SetFonts(const QFont& thai, const QFont& phonetic, const QFont& other);
  void SetToneColors(bool on);
  bool ToneColors() const { return toneColors_; }

  // The selected cells, first to last; empty when none.
  int SelectionFirst() const;
  int SelectionLast() const;
  void SelectAll();
  void SelectRange(int first, int last);
  // The selection (every cell when nothing is selected) as the clipboard gets it.
  QMimeData* SelectionMimeData() const;
  // Puts SelectionMimeData on the clipboard.
  void Copy() const;

  // The cell at a point of the viewport, or -1; and where a cell is drawn.
  int CellAt(QPoint viewportPoint) const;
  QRect CellRect(int index) const;
  // The text the tooltip of a cell shows.
  QString CellToolTip(int index) const;
  // The lines the cells wrap into at the current width.
  int LineCount() const { return static_cast<int>(lineStarts_.size()); }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  struct Metrics {
    int thai = 0, phonetic = 0, katakana = 0, rule = 0;  // line heights
    int Height() const;
  };
  void Measure();
  void Wrap();
  QString ThaiShown(const SyllableCell& cell) const;
  void PaintCell(class QPainter& painter, int index, QRect box) const;
  bool Selected(int index) const;

  std::vector<SyllableCell> cells_;
  std::vector<int> widths_;      // of each cell, padding included
  std::vector<int> lineStarts_;  // the first cell of each wrapped line
  QFont thaiFont_, phoneticFont_, otherFont_, ruleFont_;
  Metrics metrics_;
  bool toneColors_ = true;
  int anchor_ = -1, current_ = -1;  // the selection, as cell indexes
};

}  // namespace quorvel
