/*
 * A one-line text field drawn by hand. It keeps the text in text_, the caret in cursor_ and the
 * selection's other end in anchor_. Only the stretch from first_ to viewEnd_ is laid out, in a
 * cached QTextLayout (view_) that any change to the text, scroll, width or font drops. Each edit
 * goes through Replace, or through Apply for undo and redo. Both record Change steps and end in
 * Edited, which lays out again, scrolls the caret into sight, restarts the blink and emits
 * textChanged. Keys, mouse, context menu and focus events all map onto these few operations, and
 * input methods stay off throughout.
 */
#include "shell/gui/output_field.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLine>
#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// As QLineEdit: the text stands this far inside the style's contents rectangle.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
// Letters read on each side of a position to find the cluster or word edge
// next to it; clusters and words longer than this are cut at the window edge.
constexpr int kClusterContext = 16;
constexpr int kWordContext = 64;
// Undo keeps this many steps; the oldest go first.
constexpr size_t kUndoSteps = 256;
// Auto-scroll while a drag is held beyond the field's edge.
constexpr int kScrollInterval = 50;

// No wrapping keeps the whole stretch on a single line, so lineAt(0) is the entire view in every
// caller. The fixed left-to-right direction does not change with the first letter of the text.
QTextOption LineOption() {
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTextDirection(Qt::LeftToRight);
  return option;
}

// Control letters and the separators are drawn as blanks, as QLineEdit draws
// them, so that no font draws a box for them; lengths are kept. A tab is a
// blank too: its width would depend on where the laid-out stretch begins.
QString DisplayText(QStringView text) {
  QString shown = text.toString();
  for (QChar& c : shown) {
    const char16_t u = c.unicode();
    if (u < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
        c == QChar::ObjectReplacementCharacter)
      c = QChar(u' ');
  }
  return shown;
}

QString MenuText(const char* label, QKeySequence::StandardKey key) {
  // QLineEdit's own wording, so that a loaded Qt translation covers it too.
  QString text = QCoreApplication::translate("QLineEdit", label);
  const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
  // A key with no shortcut on this platform, such as UnknownKey for Delete, gets no tab and no
  // suffix.
  if (!shortcut.isEmpty()) text += u'\t' + shortcut;
  return text;
}

// For screen readers: an editable text whose value is the field's line.
class OutputFieldAccessible : public QAccessibleWidget {
 public:
  explicit OutputFieldAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return static_cast<const OutputField*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.focusable = true;
    return s;
  }
};

// Every other class gets nullptr, which leaves it to Qt's other accessibility factories.
QAccessibleInterface* AccessibleFor(const QString& className, QObject* object) {
  if (className == QLatin1String(OutputField::staticMetaObject.className()) && object &&
      object->isWidgetType())
    return new OutputFieldAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

OutputField::OutputField(QWidget* parent) : QWidget(parent) {
  // The static initializer runs the comma expression only once, on the first field made, so the
  // factory is installed once per process.
  static const bool accessible = (QAccessible::installFactory(AccessibleFor), true);
  Q_UNUSED(accessible);
  setFocusPolicy(Qt::StrongFocus);
  // With input methods off, and ImEnabled answered false in inputMethodQuery, typed letters arrive
  // only as key events in keyPressEvent.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setAttribute(Qt::WA_KeyCompression);
  setAttribute(Qt::WA_MacShowFocusRect);
  setBackgroundRole(QPalette::Base);
  // A fixed vertical policy keeps the field at its sizeHint height, as a line edit stays.
  setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
  setCursor(Qt::IBeamCursor);
  setMouseTracking(true);
}

OutputField::~OutputField() = default;

// ---- Text, caret and selection ------------------------------------------------

void OutputField::setText(const QString& text) {
  // setText drops the undo and redo history, puts the caret at the end with no selection, and
  // signals only when the text differs. first_ is clamped first. Example: first_ 40 and a new
  // 10-letter text give first_ 10. ScrollToCursor then finds nothing hidden on the right, and
  // StartForRightEdge brings the view back to 0 once all 10 letters fit.
  const bool changed = text != text_;
  text_ = text;
  cursor_ = anchor_ = static_cast<int>(text_.size());
  undo_.clear();
  redo_.clear();
  first_ = std::min<int>(first_, static_cast<int>(text_.size()));
  InvalidateView();
  ScrollToCursor();
  update();
  if (changed) TextChanged();
}

void OutputField::clear() {
  // Clearing goes through Replace so that it can be undone, unlike setText.
  if (!text_.isEmpty()) Replace(0, static_cast<int>(text_.size()), {}, false);
}

void OutputField::setCursorPosition(int position) {
  // Out-of-range positions clamp to the ends. Example: -5 becomes 0, and the selection is dropped.
  MoveCursor(std::clamp(position, 0, static_cast<int>(text_.size())), false);
}

QString OutputField::selectedText() const {
  const int from = std::min(anchor_, cursor_);
  // min and abs give the same text whichever end the selection was begun from.
  return text_.mid(from, std::abs(cursor_ - anchor_));
}

int OutputField::selectionStart() const {
  // Gives -1 when nothing is selected.
  return hasSelectedText() ? std::min(anchor_, cursor_) : -1;
}

void OutputField::setSelection(int start, int length) {
  const int size = static_cast<int>(text_.size());
  const int from = std::clamp(start, 0, size);
  // A negative length selects leftward: the anchor stays at start and the caret ends at the left
  // edge.
  const int to = std::clamp(start + length, 0, size);
  anchor_ = from;
  MoveCursor(to, true);
}

void OutputField::selectAll() {
  anchor_ = 0;
  MoveCursor(static_cast<int>(text_.size()), true);
}

void OutputField::deselect() {
  anchor_ = cursor_;
  update();
}

void OutputField::MoveCursor(int position, bool select) {
  if (!undo_.empty()) undo_.back().typed = false;  // typing after a move is a new step
  cursor_ = position;
  if (!select) anchor_ = cursor_;
  ScrollToCursor();
  ShowCaret();
  update();
}

// ---- Editing ----------------------------------------------------------------------

void OutputField::insert(const QString& text) {
  // Replaces the selection, or inserts at the caret when there is none. Because typed is false,
  // the text always becomes an undo step of its own.
  Replace(std::min(anchor_, cursor_), std::max(anchor_, cursor_), text, false);
}

void OutputField::Replace(int from, int to, const QString& with, bool typed) {
  if (from == to && with.isEmpty()) return;
  Change* last = undo_.empty() ? nullptr : &undo_.back();
  // Typing at the caret joins the last step while that step was also typed and ends where this
  // letter goes. Example: "a" at 5 records {at 5, removed "", inserted "a"}. Then "b" at 6 meets 5
  // + 1 == 6, so the step becomes "ab", and one undo removes both.
  if (typed && from == to && last && last->typed && last->at + last->inserted.size() == from) {
    last->inserted += with;  // one undo step for a run of typing
  } else {
    undo_.push_back(
        {from, text_.mid(from, to - from), with, cursor_, anchor_, typed && from == to});
    // A new step past the 256th removes the oldest.
    if (undo_.size() > kUndoSteps) undo_.erase(undo_.begin());
  }
  // Any fresh edit ends the redo chain.
  redo_.clear();
  text_.replace(from, to - from, with);
  cursor_ = anchor_ = from + static_cast<int>(with.size());
  Edited();
}

// Redo takes out change.removed and puts change.inserted back; undo swaps the two. Joined typing
// only ever grows inserted, so out.size() matches the text actually in place at change.at.
void OutputField::Apply(const Change& change, bool forward) {
  const QString& out = forward ? change.removed : change.inserted;
  const QString& in = forward ? change.inserted : change.removed;
  text_.replace(change.at, out.size(), in);
  if (forward) {
    cursor_ = anchor_ = change.at + static_cast<int>(in.size());
  } else {
    // Undo brings back the caret and selection from before the step. Redo leaves the caret after
    // the inserted text.
    cursor_ = change.cursorBefore;
    anchor_ = change.anchorBefore;
  }
  Edited();
}

void OutputField::Edited() {
  InvalidateView();
  ScrollToCursor();
  ShowCaret();
  update();
  TextChanged();
}

void OutputField::TextChanged() {
  // The accessibility event is built only while an assistive client is active.
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(this, text_);
    QAccessible::updateAccessibility(&event);
  }
  emit textChanged(text_);
}

void OutputField::undo() {
  if (undo_.empty()) return;
  // The step moves onto the other stack and keeps its contents, so undo and redo can replay it any
  // number of times.
  Change change = std::move(undo_.back());
  undo_.pop_back();
  Apply(change, false);
  redo_.push_back(std::move(change));
}

void OutputField::redo() {
  if (redo_.empty()) return;
  Change change = std::move(redo_.back());
  redo_.pop_back();
  Apply(change, true);
  undo_.push_back(std::move(change));
}

// With a selection, the given range is ignored and the selection goes. Otherwise the span is
// removed in either order. from == to, such as Delete at the end of the text, does nothing.
void OutputField::RemoveOrDelete(int from, int to) {
  if (hasSelectedText()) {
    insert({});
  } else if (from != to) {
    Replace(std::min(from, to), std::max(from, to), {}, false);
  }
}

void OutputField::copy() const {
  if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText());
}

void OutputField::cut() {
  if (!hasSelectedText()) return;
  copy();
  insert({});
}

void OutputField::paste() {
  const QString clip = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
  // An empty clipboard adds nothing, but it still removes a selection.
  if (!clip.isEmpty() || hasSelectedText()) insert(clip);
}

void OutputField::SelectionToPrimary() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Only platforms with a primary selection (X11 style) get it.
  if (hasSelectedText() && clipboard->supportsSelection())
    clipboard->setText(selectedText(), QClipboard::Selection);
}

// ---- Geometry -----------------------------------------------------------------------

void OutputField::InitPanel(QStyleOptionFrame* option) const {
  // Painting, the text area and the size hints all build the frame option here, so they agree on
  // the frame.
  option->initFrom(this);
  option->rect = contentsRect();
  option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
  option->midLineWidth = 0;
  option->state |= QStyle::State_Sunken;
  option->features = QStyleOptionFrame::None;
}

QRect OutputField::TextArea() const {
  QStyleOptionFrame panel;
  InitPanel(&panel);
  return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
}

int OutputField::CaretWidth() const {
  // At least one pixel, even when the style reports zero.
  return std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
}

QPointF OutputField::ViewOrigin() const {
  // The baseline of the field's font, centred as QLineEdit centres it; a
  // stretch in a taller fallback font keeps that baseline.
  LayOutView();
  const QRect area = TextArea();
  const QFontMetrics metrics = fontMetrics();
  const int top = area.y() + (area.height() - metrics.height() + 1) / 2;
  const qreal ascent = view_->lineAt(0).ascent();
  return {static_cast<qreal>(area.x() + kHorizontalMargin), top + metrics.ascent() - ascent};
}

QSize OutputField::sizeHint() const {
  ensurePolished();
  const QFontMetrics metrics = fontMetrics();
  // Width is 17 'x' advances. The text height is at least 14 pixels, plus the margins.
  const int h = std::max(metrics.height(), 14) + 2 * kVerticalMargin;
  const int w = metrics.horizontalAdvance(u'x') * 17 + 2 * kHorizontalMargin;
  return PanelSize(QSize(w, h));
}

QSize OutputField::minimumSizeHint() const {
  ensurePolished();
  const QFontMetrics metrics = fontMetrics();
  const int h = metrics.height() + std::max(2 * kVerticalMargin, metrics.leading());
  const int w = metrics.maxWidth() + 2 * kHorizontalMargin;
  return PanelSize(QSize(w, h));
}

QSize OutputField::PanelSize(QSize text) const {
  QStyleOptionFrame panel;
  InitPanel(&panel);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &panel, text, this);
}

QRect OutputField::cursorRect() const {
  LayOutView();
  const QPointF origin = ViewOrigin();
  const QTextLine line = view_->lineAt(0);
  // The caret is clamped into the laid-out stretch, so the rectangle stays on the line even when
  // the caret is scrolled out of view.
  const int at = std::clamp(cursor_, first_, viewEnd_) - first_;
  const qreal x = origin.x() + line.cursorToX(at);
  return QRect(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(origin.y())),
               CaretWidth(), static_cast<int>(std::ceil(line.height())));
}

QVariant OutputField::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled) return false;  // keys come straight from the layout
  if (query == Qt::ImCursorRectangle) return cursorRect();
  return QWidget::inputMethodQuery(query);
}

// ---- Cursor motion --------------------------------------------------------------------

std::unique_ptr<QTextLayout> OutputField::Around(int pos, int context, int* from) const {
  *from = std::max(0, pos - context);
  const int to = std::min(static_cast<int>(text_.size()), pos + context);
  return std::make_unique<QTextLayout>(text_.mid(*from, to - *from), font());
}

int OutputField::Step(int pos, QTextLayout::CursorMode mode, bool forward) const {
  int from = 0;
  const auto local =
      Around(pos, mode == QTextLayout::SkipWords ? kWordContext : kClusterContext, &from);
  const int at = pos - from;
  // Adding from turns the window's answer back into a position in the whole text.
  return from +
         (forward ? local->nextCursorPosition(at, mode) : local->previousCursorPosition(at, mode));
}

int OutputField::ClusterStart(int pos) const {
  // The ends of the text are always cluster starts, and positions beyond them are clamped.
  if (pos <= 0 || pos >= text_.size()) return std::clamp(pos, 0, static_cast<int>(text_.size()));
  int from = 0;
  const auto local = Around(pos, kClusterContext, &from);
  const int at = pos - from;
  // A position inside a cluster, such as before a Thai vowel mark, moves back to where that
  // cluster begins.
  return from + (local->isValidCursorPosition(at) ? at : local->previousCursorPosition(at));
}

int OutputField::Target(Motion motion) const {
  switch (motion) {
    case Motion::NextCluster:
      return Step(cursor_, QTextLayout::SkipCharacters, true);
    case Motion::PreviousCluster:
      return Step(cursor_, QTextLayout::SkipCharacters, false);
    case Motion::NextWord:
      return Step(cursor_, QTextLayout::SkipWords, true);
    case Motion::PreviousWord:
      return Step(cursor_, QTextLayout::SkipWords, false);
    case Motion::Start:
      return 0;
    case Motion::End:
      return static_cast<int>(text_.size());
  }
  // The switch handles every Motion value. Anything else leaves the caret where it is.
  return cursor_;
}

// ---- The view ----------------------------------------------------------------------------

void OutputField::InvalidateView() { view_.reset(); }

void OutputField::SetFirst(int first) {
  if (first == first_) return;
  first_ = first;
  InvalidateView();
}

int OutputField::LettersFor(qreal width) const {
  // Thai marks take no width, so a stretch may hold several times the letters
  // the average width suggests; the callers double it until it is enough.
  const int average = std::max(2, fontMetrics().averageCharWidth() / 2);
  // Example: averageCharWidth 8 gives an average of 4, so a width of 400 asks for 100 + 16 = 116
  // letters. The floor of 2 avoids dividing by zero for a tiny font.
  return static_cast<int>(width) / average + kClusterContext;
}

std::unique_ptr<QTextLayout> OutputField::LayOutLine(int from, int to) const {
  // DisplayText keeps the length, so positions in the layout map one to one onto text_.
  auto layout = std::make_unique<QTextLayout>(DisplayText(QStringView(text_).mid(from, to - from)),
                                              font(), this);
  layout->setTextOption(LineOption());
  layout->beginLayout();
  layout->createLine();
  layout->endLayout();
  return layout;
}

void OutputField::LayOutView() const {
  if (view_) return;
  const int size = static_cast<int>(text_.size());
  const qreal width = TextArea().width();
  for (int letters = LettersFor(width);; letters *= 2) {
    int end = std::min(size, first_ + letters);
    // The end moves on to the next cluster boundary, so no cluster is cut at the view's right end.
    if (end < size && ClusterStart(end) != end) end = Step(end, QTextLayout::SkipCharacters, true);
    view_ = LayOutLine(first_, end);
    view_->setCacheEnabled(true);
    viewEnd_ = end;
    // The loop stops once the rest of the text is laid out, or once the line already runs past the
    // width. Example: 116 letters measuring 300 pixels in a 400-pixel area are retried as 232.
    if (end >= size || view_->lineAt(0).naturalTextWidth() > width) return;
  }
}

// Finds the leftmost cluster start from which the text up to end fits in width, so that end sits
// at the right edge.
int OutputField::StartForRightEdge(int end, qreal width) const {
  int letters = LettersFor(width);
  for (;;) {
    const int from = ClusterStart(std::max(0, end - letters));
    const auto back = LayOutLine(from, end);
    const QTextLine line = back->lineAt(0);
    const qreal total = line.cursorToX(end - from);
    if (total <= width) {
      if (from == 0) return 0;
      // Until from reaches 0, a window that fits whole says nothing about where the fitting part
      // begins, so a wider window is tried.
      letters *= 2;  // all of it fits: more is needed on the left
      continue;
    }
    // total - width is how far the line overflows. Example: total 500 and width 400 give 100.
    // xToCursor finds a position near x 100, and the loop steps forward by cluster until its x is
    // at least 100. From there to end then fits.
    int at = line.xToCursor(total - width, QTextLine::CursorBetweenCharacters);
    while (at < end - from && line.cursorToX(at) < total - width) at = back->nextCursorPosition(at);
    return from + at;
  }
}

void OutputField::ScrollToCursor() {
  const int size = static_cast<int>(text_.size());
  // first_ is rounded to a cluster start. A caret left of the view makes its own cluster the start
  // of the view.
  int first = ClusterStart(std::min(first_, size));
  if (cursor_ < first) first = ClusterStart(cursor_);
  SetFirst(first);
  // The margins on both sides and the caret's width are taken off, so a caret at the end of the
  // text is drawn inside the field.
  const qreal room = TextArea().width() - 2 * kHorizontalMargin - CaretWidth();
  // With no room, before the field has a real width, the view start stays as it is.
  if (room <= 0) return;
  LayOutView();
  const QTextLine line = view_->lineAt(0);
  // The caret lies beyond the stretch or past the room, so the view is moved so that the caret
  // lands at the right edge.
  if (cursor_ > viewEnd_ || line.cursorToX(cursor_ - first_) > room) {
    SetFirst(StartForRightEdge(cursor_, room));
    // Right-to-left letters put the caret out of step with the positions;
    // then the caret's own cluster begins the view.
    LayOutView();
    if (cursor_ > viewEnd_ || view_->lineAt(0).cursorToX(cursor_ - first_) > room)
      SetFirst(ClusterStart(cursor_));
  } else if (first_ > 0 && viewEnd_ == size && line.naturalTextWidth() < room) {
    SetFirst(
        StartForRightEdge(size, room));  // no blank on the right while text is hidden on the left
  }
}

int OutputField::PositionAt(QPoint point) const {
  LayOutView();
  const qreal x = point.x() - ViewOrigin().x();
  // The point is measured from the view's origin, and first_ turns the position within the stretch
  // into a position in the text.
  return first_ + view_->lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
}

// ---- Painting and the caret -------------------------------------------------------

void OutputField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionFrame panel;
  InitPanel(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  const QRect area = TextArea();
  painter.setClipRect(area);
  LayOutView();
  const QPointF origin = ViewOrigin();
  QList<QTextLayout::FormatRange> selections;
  // The selection is cut to the visible stretch and given as offsets within it.
  const int from = std::max(std::min(anchor_, cursor_), first_);
  const int to = std::min(std::max(anchor_, cursor_), viewEnd_);
  if (from < to) {
    QTextLayout::FormatRange range;
    range.start = from - first_;
    range.length = to - from;
    range.format.setBackground(palette().brush(QPalette::Highlight));
    range.format.setForeground(palette().brush(QPalette::HighlightedText));
    selections.append(range);
  }
  painter.setPen(palette().color(QPalette::Text));
  view_->draw(&painter, origin, selections, area);
  // The caret is drawn only in the on half of the blink, with focus, and while it lies inside the
  // stretch.
  if (caretOn_ && hasFocus() && cursor_ >= first_ && cursor_ <= viewEnd_)
    view_->drawCursor(&painter, origin, cursor_ - first_, CaretWidth());
}

void OutputField::ShowCaret() {
  if (!hasFocus()) return;
  caretOn_ = true;
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  // Each tick toggles the caret, so a flash time of 1000 gives 500 ms ticks. A flash time of 0 or
  // 1 keeps the caret lit without blinking.
  if (flash >= 2)
    blink_.start(flash / 2, this);
  else
    blink_.stop();
}

void OutputField::timerEvent(QTimerEvent* event) {
  if (event->timerId() == blink_.timerId()) {
    caretOn_ = !caretOn_;
    // Only the caret's rectangle, widened by one pixel each side, is repainted.
    update(cursorRect().adjusted(-1, 0, 1, 0));
  } else if (event->timerId() == scroll_.timerId()) {
    AutoScroll();
  } else if (event->timerId() == tripleClick_.timerId()) {
    // The timer opens a window for a triple click. Once it fires, the next press is an ordinary
    // click again.
    tripleClick_.stop();
  } else {
    QWidget::timerEvent(event);
  }
}

void OutputField::AutoScroll() {
  // Each 50 ms tick while the drag stays outside moves one cluster toward that side and extends
  // the selection. MoveCursor scrolls to follow.
  if (!dragging_ || scrollDirection_ == 0) {
    scroll_.stop();
    return;
  }
  MoveCursor(Step(cursor_, QTextLayout::SkipCharacters, scrollDirection_ > 0), true);
}

// ---- Keys ----------------------------------------------------------------------------------

bool OutputField::HandleAction(QKeyEvent* event) {
  using Key = QKeySequence;
  struct Move {
    Key::StandardKey key;
    Motion motion;
    bool select;
  };
  // The field has one line, so line and document motions both go to the ends of the text.
  static constexpr Move kMoves[] = {
      {Key::MoveToNextChar, Motion::NextCluster, false},
      {Key::MoveToPreviousChar, Motion::PreviousCluster, false},
      {Key::SelectNextChar, Motion::NextCluster, true},
      {Key::SelectPreviousChar, Motion::PreviousCluster, true},
      {Key::MoveToNextWord, Motion::NextWord, false},
      {Key::MoveToPreviousWord, Motion::PreviousWord, false},
      {Key::SelectNextWord, Motion::NextWord, true},
      {Key::SelectPreviousWord, Motion::PreviousWord, true},
      {Key::MoveToStartOfLine, Motion::Start, false},
      {Key::MoveToEndOfLine, Motion::End, false},
      {Key::SelectStartOfLine, Motion::Start, true},
      {Key::SelectEndOfLine, Motion::End, true},
      {Key::MoveToStartOfDocument, Motion::Start, false},
      {Key::MoveToEndOfDocument, Motion::End, false},
      {Key::SelectStartOfDocument, Motion::Start, true},
      {Key::SelectEndOfDocument, Motion::End, true},
  };
  for (const Move& move : kMoves) {
    if (!event->matches(move.key)) continue;
    if (!move.select && hasSelectedText() &&
        (move.motion == Motion::NextCluster || move.motion == Motion::PreviousCluster)) {
      // An arrow ends a selection at its edge on that side.
      const bool forward = move.motion == Motion::NextCluster;
      MoveCursor(forward ? std::max(anchor_, cursor_) : std::min(anchor_, cursor_), false);
    } else {
      MoveCursor(Target(move.motion), move.select);
      // Selecting with the keys also updates the primary selection.
      if (move.select) SelectionToPrimary();
    }
    return true;
  }
  if (event->matches(Key::SelectAll)) {
    selectAll();
    SelectionToPrimary();
  } else if (event->matches(Key::Copy)) {
    copy();
  } else if (event->matches(Key::Cut)) {
    cut();
  } else if (event->matches(Key::Paste)) {
    paste();
  } else if (event->matches(Key::Undo)) {
    undo();
  } else if (event->matches(Key::Redo)) {
    redo();
  } else if (event->matches(Key::Deselect)) {
    deselect();
  } else if (event->matches(Key::Delete)) {
    // Delete removes the next cluster. The word keys remove up to the next or previous word
    // boundary.
    RemoveOrDelete(cursor_, Step(cursor_, QTextLayout::SkipCharacters, true));
  } else if (event->matches(Key::DeleteEndOfWord)) {
    RemoveOrDelete(cursor_, Step(cursor_, QTextLayout::SkipWords, true));
  } else if (event->matches(Key::DeleteStartOfWord)) {
    RemoveOrDelete(Step(cursor_, QTextLayout::SkipWords, false), cursor_);
  } else if (event->matches(Key::Backspace) ||
             (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier))) {
    // One letter back, as a line edit does: a tone mark goes alone, a
    // surrogate pair goes whole.
    int from = cursor_ - 1;
    if (from > 0 && text_.at(from).isLowSurrogate() && text_.at(from - 1).isHighSurrogate()) --from;
    // Backspace at position 0 gives from == to, which removes nothing. Shift+Backspace is covered
    // by the key test when the standard key does not match it.
    RemoveOrDelete(std::max(0, from), cursor_);
  } else {
    return false;
  }
  return true;
}

void OutputField::keyPressEvent(QKeyEvent* event) {
  if (HandleAction(event)) {
    event->accept();
    return;
  }
  const QString typed = event->text();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const bool command = (modifiers & Qt::ControlModifier) || (modifiers & Qt::MetaModifier);
  // Control or Meta combinations are not typed, and neither are non-printable texts such as Enter
  // or Escape. Typing with no selection is flagged so that the letters join one undo step.
  if (!command && !typed.isEmpty() && typed.at(0).isPrint()) {
    const bool caretOnly = !hasSelectedText();
    Replace(std::min(anchor_, cursor_), std::max(anchor_, cursor_), typed, caretOnly);
    event->accept();
    return;
  }
  event->ignore();  // Enter, Escape, Tab and the window's shortcuts go on
}

bool OutputField::event(QEvent* event) {
  // Accepting ShortcutOverride makes Qt deliver the key to the field as a key press, instead of
  // firing a window shortcut bound to the same key.
  if (event->type() == QEvent::ShortcutOverride) {
    // Editing keys belong to the field while it has the focus, as in a line edit.
    auto* key = static_cast<QKeyEvent*>(event);
    using Key = QKeySequence;
    for (Key::StandardKey standard :
         {Key::Copy, Key::Cut, Key::Paste, Key::Undo, Key::Redo, Key::SelectAll, Key::Delete,
          Key::DeleteEndOfWord, Key::DeleteStartOfWord, Key::MoveToNextWord,
          Key::MoveToPreviousWord, Key::SelectNextWord, Key::SelectPreviousWord,
          Key::MoveToStartOfDocument, Key::MoveToEndOfDocument, Key::SelectStartOfDocument,
          Key::SelectEndOfDocument}) {
      if (key->matches(standard)) {
        event->accept();
        return true;
      }
    }
    const Qt::KeyboardModifiers plain =
        key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (plain == Qt::NoModifier) {
      switch (key->key()) {
        case Qt::Key_Delete:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Backspace:
        case Qt::Key_Left:
        case Qt::Key_Right:
          event->accept();
          return true;
        default:
          // Codes below Key_Escape are character keys. A plain character key is therefore typed
          // even when a window shortcut uses it.
          if (key->key() < Qt::Key_Escape && !key->text().isEmpty()) {
            event->accept();
            return true;
          }
      }
    }
  }
  return QWidget::event(event);
}

// ---- Mouse ---------------------------------------------------------------------------------

void OutputField::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    // A press while the double-click window is open, within the drag distance of that click, is a
    // triple click and selects everything.
    if (tripleClick_.isActive() &&
        (point - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
      selectAll();
      SelectionToPrimary();
      return;
    }
    dragging_ = true;
    // Shift+click extends the selection from the anchor to the pointer.
    MoveCursor(PositionAt(point), event->modifiers() & Qt::ShiftModifier);
  } else if (event->button() == Qt::MiddleButton &&
             QGuiApplication::clipboard()->supportsSelection()) {
    MoveCursor(PositionAt(point), false);
    const QString primary = QGuiApplication::clipboard()->text(QClipboard::Selection);
    if (!primary.isEmpty()) insert(primary);
  } else {
    QWidget::mousePressEvent(event);
  }
}

void OutputField::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint point = event->position().toPoint();
  const QRect area = TextArea();
  // Beyond the left or right edge of the text area, the timer takes over and the caret stops
  // following the pointer until it comes back inside.
  scrollDirection_ = point.x() < area.left() ? -1 : point.x() > area.right() ? 1 : 0;
  if (scrollDirection_ != 0) {
    if (!scroll_.isActive()) scroll_.start(kScrollInterval, this);
    return;
  }
  scroll_.stop();
  MoveCursor(PositionAt(point), true);
}

void OutputField::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = false;
  scrollDirection_ = 0;
  scroll_.stop();
  SelectionToPrimary();
}

void OutputField::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint point = event->position().toPoint();
  // The word under the pointer, without the blanks after it, as QLineEdit.
  const int size = static_cast<int>(text_.size());
  const int at = PositionAt(point);
  // Stepping back from the position after the pointer finds the start of the word under it. The
  // trimming never goes left of the pointer, so a double click on a blank keeps that blank.
  const int start = Step(std::min(at + 1, size), QTextLayout::SkipWords, false);
  int end = Step(start, QTextLayout::SkipWords, true);
  while (end > at && end > start && text_.at(end - 1).isSpace()) --end;
  anchor_ = start;
  MoveCursor(end, true);
  SelectionToPrimary();
  // Cleared so that moving the mouse after the double click does not turn the word selection into
  // a drag.
  dragging_ = false;
  tripleClickAt_ = point;
  tripleClick_.start(QApplication::doubleClickInterval(), this);
}

void OutputField::contextMenuEvent(QContextMenuEvent* event) {
  auto* menu = new QMenu(this);
  // The menu deletes itself when closed, so each right click builds a fresh one.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const bool selected = hasSelectedText();
  const auto add = [&](const char* label, QKeySequence::StandardKey key, bool enabled, auto slot) {
    QAction* action = menu->addAction(MenuText(label, key), this, slot);
    action->setEnabled(enabled);
    // The object name is the label without '&', for example "Undo" or "Cut".
    action->setObjectName(QString::fromLatin1(label).remove(u'&'));
  };
  add("&Undo", QKeySequence::Undo, isUndoAvailable(), &OutputField::undo);
  add("&Redo", QKeySequence::Redo, isRedoAvailable(), &OutputField::redo);
  menu->addSeparator();
  add("Cu&t", QKeySequence::Cut, selected, &OutputField::cut);
  add("&Copy", QKeySequence::Copy, selected, &OutputField::copy);
  add("&Paste", QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(),
      &OutputField::paste);
  add("Delete", QKeySequence::UnknownKey, selected, [this] { insert({}); });
  menu->addSeparator();
  // Disabled when the whole text is already selected. That includes an empty field, where 0 == 0.
  add("Select All", QKeySequence::SelectAll, selectedText().size() != text_.size(),
      &OutputField::selectAll);
  menu->popup(event->globalPos());
}

// ---- Focus and changes ---------------------------------------------------------------

void OutputField::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  // Reaching the field by Tab, Backtab or a shortcut selects the whole line unless a selection is
  // still there. A click leaves the caret where it lands.
  if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
       reason == Qt::ShortcutFocusReason) &&
      !hasSelectedText())
    selectAll();
  ShowCaret();
  update();
  QWidget::focusInEvent(event);
}

void OutputField::focusOutEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  // The selection goes, except when the focus left for another window or a popup such as the
  // context menu, so it survives those.
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) anchor_ = cursor_;
  blink_.stop();
  caretOn_ = false;
  update();
  QWidget::focusOutEvent(event);
}

void OutputField::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
      // Font, style and direction change the widths, so the view is laid out again, scrolled and
      // given a new size hint.
      InvalidateView();
      ScrollToCursor();
      updateGeometry();
      update();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}

void OutputField::resizeEvent(QResizeEvent* event) {
  // A new width changes how much of the text fits, so the stretch is laid out again.
  InvalidateView();
  ScrollToCursor();
  QWidget::resizeEvent(event);
}

}  // namespace quorvel
