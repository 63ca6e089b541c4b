// A one-line field for a conversion's result: the user reads it, selects,
// copies and may correct it, as in a line edit.
//
// Why not QLineEdit: a line edit shapes its whole text each time the text is
// set, and again at every repaint to measure it. A pasted article gives lines
// of tens of thousands of letters, and filling five such fields cost several
// times the conversion itself. This field lays out only the stretch of text
// in view (plus the few letters around a position that cursor motion needs),
// so setting and painting it cost the same for ten letters or ten million.
//
// The view starts at a letter cluster (`FirstVisible`) and is scrolled a
// cluster at a time so that the caret stays in sight; positions count UTF-16
// code units, as QLineEdit's do.
#pragma once

#include <QBasicTimer>
#include <QPoint>
#include <QString>
#include <QTextLayout>
#include <QWidget>
#include <memory>
#include <vector>

class QStyleOptionFrame;

namespace quorvel {

class OutputField : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)
  Q_PROPERTY(QString selectedText READ selectedText)
  Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition)

 public:
  explicit OutputField(QWidget* parent = nullptr);
  ~OutputField() override;

  QString text() const { return text_; }
  int cursorPosition() const { return cursor_; }
  void setCursorPosition(int position);
  bool hasSelectedText() const { return anchor_ != cursor_; }
  QString selectedText() const;
  int selectionStart() const;  // -1 without a selection
  void setSelection(int start, int length);
  bool isUndoAvailable() const { return !undo_.empty(); }
  bool isRedoAvailable() const { return !redo_.empty(); }

  // The caret's rectangle and the first position in view, in this widget.
  QRect cursorRect() const;
  int FirstVisible() const { return first_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 public slots:
  // Replaces the text: no selection, the caret after the last letter, and no
  // undo history, as QLineEdit::setText.
  void setText(const QString& text);
  void clear();  // undoable
  void selectAll();
  void deselect();
  void copy() const;
  void cut();
  void paste();
  void undo();
  void redo();
  // Replaces the selection (or inserts at the caret); undoable.
  void insert(const QString& text);

 signals:
  void textChanged(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // One undoable change: `removed` was replaced at `at` by `inserted`.
  struct Change {
    int at;
    QString removed;
    QString inserted;
    int cursorBefore, anchorBefore;
    bool typed;  // typed at the caret: the next typed letter joins it
  };
  enum class Motion { NextCluster, PreviousCluster, NextWord, PreviousWord, Start, End };

  void InitPanel(QStyleOptionFrame* option) const;
  QRect TextArea() const;
  QSize PanelSize(QSize text) const;  // the field's size around text of this size
  int CaretWidth() const;
  QPointF ViewOrigin() const;

  // Cursor motion, worked out on the letters around pos only (the layout of
  // text_ from *from to context letters past pos; nothing is shaped).
  std::unique_ptr<QTextLayout> Around(int pos, int context, int* from) const;
  int Step(int pos, QTextLayout::CursorMode mode, bool forward) const;
  int ClusterStart(int pos) const;
  int Target(Motion motion) const;
  int WordEnd(int pos) const;

  // How many letters to lay out to fill width pixels, at a first guess.
  int LettersFor(qreal width) const;
  // text_[from, to) laid out as one line, as it is shown.
  std::unique_ptr<QTextLayout> LayOutLine(int from, int to) const;
  // The laid-out stretch [first_, viewEnd_), made when first needed.
  void LayOutView() const;
  void InvalidateView();
  void SetFirst(int first);
  // The smallest cluster start whose text up to end fits in width pixels.
  int StartForRightEdge(int end, qreal width) const;
  void ScrollToCursor();
  int PositionAt(QPoint point) const;

  void MoveCursor(int position, bool select);
  void Replace(int from, int to, const QString& with, bool typed);
  void Apply(const Change& change, bool forward);
  void RemoveOrDelete(int from, int to);
  void Edited();       // after the text changed: view, caret, repaint, listeners
  void TextChanged();  // tells the listeners and screen readers
  void ShowCaret();
  void SelectionToPrimary() const;
  void AutoScroll();
  bool HandleAction(QKeyEvent* event);

  QString text_;
  int cursor_ = 0;
  int anchor_ = 0;
  int first_ = 0;

  mutable std::unique_ptr<QTextLayout> view_;
  mutable int viewEnd_ = 0;

  std::vector<Change> undo_;
  std::vector<Change> redo_;

  QBasicTimer blink_;
  QBasicTimer scroll_;
  QBasicTimer tripleClick_;
  QPoint tripleClickAt_;
  bool caretOn_ = false;
  bool dragging_ = false;
  int scrollDirection_ = 0;
};

}  // namespace quorvel
