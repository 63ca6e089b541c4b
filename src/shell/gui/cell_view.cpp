/*
 * Lays out syllable cells as fixed-height columns that wrap into lines like words, paints only the
 * lines in view, and handles selection, copying and tooltips. SetFonts and SetCells call Measure,
 * which computes each cell's width once and then calls Wrap; Wrap splits those widths into lines
 * at the viewport width and sizes the vertical scroll bar, and resizeEvent reruns only Wrap.
 * CellRect, CellAt and paintEvent all work out positions from widths_, lineStarts_ and metrics_,
 * so those three must be refreshed together whenever the cells, fonts or width change. The
 * selection is an anchor and a current cell index, put in order by SelectionFirst and
 * SelectionLast.
 */
#include "shell/gui/cell_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "kernel/tone.h"
#include "rules/rule_numbers.h"
#include "shell/gui/qt_text.h"

namespace quorvel {

namespace {

constexpr int kPadding = 5;  // around the letters of a cell, each side
constexpr int kGap = 2;      // between cells
constexpr int kMargin = 4;   // around the whole view

// One colour per tone, told apart also by readers who confuse red and green:
// mid a dark teal, low blue, falling red, high orange, rising purple.
constexpr std::array<QRgb, 6> kToneColors = {
    0xFF000000,  // 0: no reading (digits, signs): the text colour
    0xFF00796B,  // 1 mid
    0xFF1E5BC6,  // 2 low
    0xFFC62828,  // 3 falling
    0xFFE06C00,  // 4 high
    0xFF7B1FA2,  // 5 rising
};

// Builds the inline CSS for a font in the HTML table: the family, escaped and quoted, then the
// point size if there is one, otherwise the pixel size, otherwise no size.
QString HtmlFontStyle(const QFont& font) {
  QString style = QStringLiteral("font-family:'%1';").arg(font.family().toHtmlEscaped());
  // pointSizeF is not positive when the font was given in pixels, so this keeps whichever unit the
  // font was set in.
  if (font.pointSizeF() > 0)
    style += QStringLiteral("font-size:%1pt;").arg(font.pointSizeF());
  else if (font.pixelSize() > 0)
    style += QStringLiteral("font-size:%1px;").arg(font.pixelSize());
  return style;
}

}  // namespace

// Tones outside 0 to 5 are clamped, so a negative tone gets the text colour of entry 0 and
// anything above 5 gets the last entry.
QColor ToneColor(int tone) {
  return QColor::fromRgb(kToneColors[static_cast<size_t>(std::clamp(tone, 0, 5))]);
}

// Any tone other than 1 to 5, 0 included, gives an empty string.
QString ToneName(int tone) {
  switch (tone) {
    case 1:
      return QStringLiteral("平声");
    case 2:
      return QStringLiteral("低声");
    case 3:
      return QStringLiteral("下声");
    case 4:
      return QStringLiteral("高声");
    case 5:
      return QStringLiteral("上声");
    default:
      return {};
  }
}

// Every cell and every line uses this one height: the four text lines stacked, with padding above
// and below.
int CellView::Metrics::Height() const { return thai + phonetic + katakana + rule + 2 * kPadding; }

CellView::CellView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // With tracking off, mouseMoveEvent arrives only while a button is held, which is all that drag
  // selection needs.
  viewport()->setMouseTracking(false);
  viewport()->setBackgroundRole(QPalette::Base);
  // Both actions are widget shortcuts, so their keys act only while this view has focus; the
  // ActionsContextMenu policy also offers them on a right-click.
  auto* copy = new QAction(QStringLiteral("コピー"), this);
  copy->setShortcuts(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, &CellView::Copy);
  auto* all = new QAction(QStringLiteral("すべて選択"), this);
  all->setShortcuts(QKeySequence::SelectAll);
  all->setShortcutContext(Qt::WidgetShortcut);
  connect(all, &QAction::triggered, this, &CellView::SelectAll);
  addAction(copy);
  addAction(all);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  // Starts all three roles in the widget's own font, so metrics_ and the widths are set up before
  // any SetFonts call.
  SetFonts(font(), font(), font());
}

// Room for three lines of cells at a nominal width; for example, a cell height of 60 gives 60 * 3
// + 8 = 188 pixels.
QSize CellView::sizeHint() const { return {400, metrics_.Height() * 3 + 2 * kMargin}; }

void CellView::SetCells(std::vector<SyllableCell> cells) {
  // The old selection is dropped because its indexes may not exist in the new cells; the view is
  // then measured again and scrolled back to the top.
  cells_ = std::move(cells);
  anchor_ = current_ = -1;
  Measure();
  verticalScrollBar()->setValue(0);
}

void CellView::SetFonts(const QFont& thai, const QFont& phonetic, const QFont& other) {
  thaiFont_ = thai;
  phoneticFont_ = phonetic;
  otherFont_ = other;
  ruleFont_ = other;
  // The rule number's font is the other font at three quarters, never below 6 points or 8 pixels;
  // 10 points gives 7.5, 7 points gives 6, and 12 pixels gives 9.
  if (other.pointSizeF() > 0)
    ruleFont_.setPointSizeF(std::max(6.0, other.pointSizeF() * 0.75));
  else
    ruleFont_.setPixelSize(std::max(8, other.pixelSize() * 3 / 4));
  // Heights in the member order of Metrics: thai, phonetic, katakana, rule; the katakana line uses
  // the other font.
  metrics_ = {QFontMetrics(thaiFont_).height(), QFontMetrics(phoneticFont_).height(),
              QFontMetrics(otherFont_).height(), QFontMetrics(ruleFont_).height()};
  Measure();
}

void CellView::SetToneColors(bool on) {
  toneColors_ = on;
  viewport()->update();
}

QString CellView::ThaiShown(const SyllableCell& cell) const {
  // Measuring, painting and copying all go through this, so a cell that has no letters of its own
  // but has a shared letter shows that letter in brackets everywhere; otherwise the Thai text is
  // shown as it is, possibly empty.
  if (!cell.thai.empty() || cell.sharedLetter.empty()) return ToQ(cell.thai);
  return QStringLiteral("(%1)").arg(ToQ(cell.sharedLetter));
}

// The width of every cell, once per set of cells or fonts.
void CellView::Measure() {
  const QFontMetrics thai(thaiFont_), phonetic(phoneticFont_), other(otherFont_), rule(ruleFont_);
  widths_.clear();
  widths_.reserve(cells_.size());
  for (const SyllableCell& cell : cells_) {
    // A cell is as wide as its widest line plus padding on both sides; advances of 30, 42, 36 and
    // 8 give 42 + 10 = 52.
    const int w = std::max({thai.horizontalAdvance(ThaiShown(cell)),
                            phonetic.horizontalAdvance(ToQ(cell.phonetic)),
                            other.horizontalAdvance(ToQ(cell.katakana)),
                            rule.horizontalAdvance(QString::number(cell.rule))});
    widths_.push_back(w + 2 * kPadding);
  }
  Wrap();
}

// The cells into lines at the viewport's width, as words wrap.
void CellView::Wrap() {
  lineStarts_.clear();
  // The usable width excludes both margins and never drops below 1.
  const int width = std::max(1, viewport()->width() - 2 * kMargin);
  int x = 0;
  for (size_t i = 0; i < widths_.size(); ++i) {
    if (lineStarts_.empty() || (x > 0 && x + widths_[i] > width)) {
      lineStarts_.push_back(static_cast<int>(i));
      x = 0;
    }
    x += widths_[i] + kGap;
  }
  const int lineHeight = metrics_.Height() + kGap;
  // Each line counts its height plus one gap, and the margins are added; the scroll range is
  // whatever exceeds the viewport, or 0 when everything fits.
  const int total = static_cast<int>(lineStarts_.size()) * lineHeight + 2 * kMargin;
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, std::max(0, total - viewport()->height()));
  bar->setPageStep(viewport()->height());
  // One wheel or arrow step scrolls exactly one line.
  bar->setSingleStep(lineHeight);
  viewport()->update();
}

void CellView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The widths do not depend on the viewport, so only the wrapping is redone.
  Wrap();
}

QRect CellView::CellRect(int index) const {
  if (index < 0 || index >= static_cast<int>(cells_.size())) return {};
  // The line holding index is the last line start not above it; lineStarts_ is ascending and
  // begins with 0 whenever there are cells, so stepping back one stays in range.
  const auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), index) - 1;
  int x = kMargin;
  for (int i = *line; i < index; ++i) x += widths_[static_cast<size_t>(i)] + kGap;
  const int lineHeight = metrics_.Height() + kGap;
  // The result is in viewport coordinates, so the scroll offset is subtracted, and a cell scrolled
  // off the top gets a negative y.
  const int y = kMargin + static_cast<int>(line - lineStarts_.begin()) * lineHeight -
                verticalScrollBar()->value();
  return {x, y, widths_[static_cast<size_t>(index)], metrics_.Height()};
}

int CellView::CellAt(QPoint point) const {
  const int lineHeight = metrics_.Height() + kGap;
  const int y = point.y() + verticalScrollBar()->value() - kMargin;
  if (y < 0 || lineStarts_.empty()) return -1;
  const size_t line = static_cast<size_t>(y / lineHeight);
  if (line >= lineStarts_.size() || y % lineHeight >= metrics_.Height()) return -1;
  // A line ends where the next one starts, or after the last cell.
  const int end =
      line + 1 < lineStarts_.size() ? lineStarts_[line + 1] : static_cast<int>(cells_.size());
  int x = kMargin;
  // Scans the line's cells from left to right; a point in a gap between cells or past the end of
  // the line gives -1.
  for (int i = lineStarts_[line]; i < end; ++i) {
    const int w = widths_[static_cast<size_t>(i)];
    if (point.x() >= x && point.x() < x + w) return i;
    x += w + kGap;
  }
  return -1;
}

void CellView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  if (lineStarts_.empty()) return;
  const int lineHeight = metrics_.Height() + kGap;
  const int top = verticalScrollBar()->value();
  // Paints only the lines that overlap the viewport: the first comes from the scroll offset, never
  // below 0, and the last from the bottom edge, capped at the final line.
  const size_t first = static_cast<size_t>(std::max(0, (top - kMargin) / lineHeight));
  const size_t last = std::min(lineStarts_.size() - 1,
                               static_cast<size_t>((top + viewport()->height()) / lineHeight));
  for (size_t line = first; line <= last; ++line) {
    const int end =
        line + 1 < lineStarts_.size() ? lineStarts_[line + 1] : static_cast<int>(cells_.size());
    const int y = kMargin + static_cast<int>(line) * lineHeight - top;
    int x = kMargin;
    for (int i = lineStarts_[line]; i < end; ++i) {
      const int w = widths_[static_cast<size_t>(i)];
      PaintCell(painter, i, {x, y, w, metrics_.Height()});
      x += w + kGap;
    }
  }
}

void CellView::PaintCell(QPainter& painter, int index, QRect box) const {
  const SyllableCell& cell = cells_[static_cast<size_t>(index)];
  const QPalette& pal = palette();
  const bool selected = Selected(index);
  // Selected cells get a lightened highlight colour and the others the alternate base; the frame
  // is shrunk by one pixel so it is drawn inside box.
  painter.fillRect(box, selected ? pal.color(QPalette::Highlight).lighter(170)
                                 : pal.color(QPalette::AlternateBase));
  painter.setPen(pal.color(QPalette::Mid));
  painter.drawRect(box.adjusted(0, 0, -1, -1));

  const QColor text = pal.color(QPalette::Text);
  int y = box.top() + kPadding;
  // Each call hands out the next band of the cell and moves y down by its height, so the four
  // lines stack in call order, matching the order in Metrics::Height.
  auto row = [&](int height) {
    const QRect r(box.left(), y, box.width(), height);
    y += height;
    return r;
  };
  // Thai; a linking syllable shows its shared letter in brackets, greyed.
  painter.setFont(thaiFont_);
  painter.setPen(cell.thai.empty() ? pal.color(QPalette::PlaceholderText) : text);
  painter.drawText(row(metrics_.thai), Qt::AlignHCenter | Qt::AlignVCenter, ThaiShown(cell));

  // Phonetic, each blank-separated syllable in its tone's colour (a number
  // read out has several).
  painter.setFont(phoneticFont_);
  const QRect phonetic = row(metrics_.phonetic);
  const QFontMetrics pm(phoneticFont_);
  const QString all = ToQ(cell.phonetic);
  // The whole phonetic string is centred once, then drawn piece by piece from that left edge; each
  // piece's advance includes its trailing blank, so the pieces line up as the whole string would.
  int x = phonetic.left() + (phonetic.width() - pm.horizontalAdvance(all)) / 2;
  const QStringList pieces = all.split(QLatin1Char(' '));
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    const int tone = ToneOfPhonetic(ToText(pieces[i]));
    // A tone of 0, or colours turned off, leaves the piece in the text colour.
    painter.setPen(toneColors_ && tone > 0 ? ToneColor(tone) : text);
    const QString piece = i + 1 < pieces.size() ? pieces[i] + QLatin1Char(' ') : pieces[i];
    painter.drawText(QRect(x, phonetic.top(), pm.horizontalAdvance(piece) + 1, phonetic.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, piece);
    x += pm.horizontalAdvance(piece);
  }

  painter.setFont(otherFont_);
  painter.setPen(text);
  painter.drawText(row(metrics_.katakana), Qt::AlignHCenter | Qt::AlignVCenter, ToQ(cell.katakana));
  painter.setFont(ruleFont_);
  painter.setPen(pal.color(QPalette::PlaceholderText));
  painter.drawText(row(metrics_.rule), Qt::AlignHCenter | Qt::AlignVCenter,
                   QString::number(cell.rule));
}

// ---- Selection and copy -------------------------------------------------------

int CellView::SelectionFirst() const { return anchor_ < 0 ? -1 : std::min(anchor_, current_); }
int CellView::SelectionLast() const { return anchor_ < 0 ? -1 : std::max(anchor_, current_); }
// A negative anchor_ means nothing is selected; current_ may lie before or after anchor_, so the
// ends are their minimum and maximum.
bool CellView::Selected(int index) const {
  return anchor_ >= 0 && index >= SelectionFirst() && index <= SelectionLast();
}

void CellView::SelectRange(int first, int last) {
  const int n = static_cast<int>(cells_.size());
  // No cells, a negative first or a reversed range clears the selection; ends past the last cell
  // are clamped to it. anchor_ takes first, so a later shift-click extends from there.
  if (n == 0 || first < 0 || last < first) {
    anchor_ = current_ = -1;
  } else {
    anchor_ = std::min(first, n - 1);
    current_ = std::min(last, n - 1);
  }
  viewport()->update();
}

void CellView::SelectAll() { SelectRange(0, static_cast<int>(cells_.size()) - 1); }

void CellView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  const int index = CellAt(event->position().toPoint());
  // A click outside every cell clears the selection; a shift-click with a selection already
  // started moves only current_; a plain click selects just that cell.
  if (index < 0) {
    SelectRange(-1, -1);
  } else if ((event->modifiers() & Qt::ShiftModifier) && anchor_ >= 0) {
    current_ = index;
  } else {
    anchor_ = current_ = index;
  }
  viewport()->update();
}

void CellView::mouseMoveEvent(QMouseEvent* event) {
  // Drags only while the left button is held and a press has started a selection; moving over a
  // gap leaves the selection as it is.
  if (!(event->buttons() & Qt::LeftButton) || anchor_ < 0) return;
  const int index = CellAt(event->position().toPoint());
  if (index >= 0 && index != current_) {
    current_ = index;
    viewport()->update();
  }
}

void CellView::keyPressEvent(QKeyEvent* event) {
  // The same keys as the actions, handled here when the key press reaches the view; all other
  // keys, scrolling ones included, go to the scroll area.
  if (event->matches(QKeySequence::Copy)) {
    Copy();
  } else if (event->matches(QKeySequence::SelectAll)) {
    SelectAll();
  } else {
    QAbstractScrollArea::keyPressEvent(event);
  }
}

QMimeData* CellView::SelectionMimeData() const {
  int first = SelectionFirst(), last = SelectionLast();
  // With no selection every cell is exported; with no cells the range 0 to -1 makes the loop run
  // zero times.
  if (first < 0) {
    first = 0;
    last = static_cast<int>(cells_.size()) - 1;
  }
  const QString thaiStyle = HtmlFontStyle(thaiFont_);
  const QString phoneticStyle = HtmlFontStyle(phoneticFont_);
  const QString otherStyle = HtmlFontStyle(otherFont_);
  QString html = QStringLiteral(
      "<html><body><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
      "style=\"border-collapse:collapse\">");
  QString tsv;
  for (int i = first; i <= last; ++i) {
    const SyllableCell& cell = cells_[static_cast<size_t>(i)];
    const QString thai = ThaiShown(cell), phonetic = ToQ(cell.phonetic);
    const QString katakana = ToQ(cell.katakana), rule = QString::number(cell.rule);
    QString colored;
    // The HTML colours each blank-separated piece as the painted view does and escapes it; the
    // tab-separated text keeps the plain phonetic.
    const QStringList pieces = phonetic.split(QLatin1Char(' '));
    for (qsizetype p = 0; p < pieces.size(); ++p) {
      if (p > 0) colored += QLatin1Char(' ');
      const int tone = ToneOfPhonetic(ToText(pieces[p]));
      if (toneColors_ && tone > 0)
        colored += QStringLiteral("<span style=\"color:%1\">%2</span>")
                       .arg(ToneColor(tone).name(), pieces[p].toHtmlEscaped());
      else
        colored += pieces[p].toHtmlEscaped();
    }
    // Four columns per row; katakana and rule share the other font's style through the repeated
    // %5, and the rule is a plain number, so it is not escaped.
    html += QStringLiteral(
                "<tr><td style=\"%1\">%2</td><td style=\"%3\">%4</td>"
                "<td style=\"%5\">%6</td><td style=\"%5\">%7</td></tr>")
                .arg(thaiStyle, thai.toHtmlEscaped(), phoneticStyle, colored, otherStyle,
                     katakana.toHtmlEscaped(), rule);
    tsv += thai + QLatin1Char('\t') + phonetic + QLatin1Char('\t') + katakana + QLatin1Char('\t') +
           rule + QLatin1Char('\n');
  }
  html += QStringLiteral("</table></body></html>");
  // The caller owns the new object; Copy passes it to the clipboard, which takes ownership.
  auto* mime = new QMimeData;
  mime->setHtml(html);
  mime->setText(tsv);
  return mime;
}

void CellView::Copy() const {
  // With no cells nothing is placed, and the clipboard keeps what it had.
  if (cells_.empty()) return;
  QGuiApplication::clipboard()->setMimeData(SelectionMimeData());
}

// ---- Tooltip ------------------------------------------------------------------

QString CellView::CellToolTip(int index) const {
  // An index out of range gives an empty tip. Otherwise the tip always starts with the rule
  // number, and one line is added for each of these that holds: a listed word, the repetition
  // rule, a shared letter.
  if (index < 0 || index >= static_cast<int>(cells_.size())) return {};
  const SyllableCell& cell = cells_[static_cast<size_t>(index)];
  QString tip = QStringLiteral("ルールNo：%1").arg(cell.rule);
  if (cell.listed) tip += QStringLiteral("\n例外リストの単語から");
  if (cell.rule == rule_number::kRepetition) tip += QStringLiteral("\nๆ：前の音節のくり返し");
  if (cell.thai.empty() && !cell.sharedLetter.empty())
    tip += QStringLiteral("\n「%1」を前の音節と共有").arg(ToQ(cell.sharedLetter));
  const int tone = ToneOfPhonetic(cell.phonetic);
  // The tone's name is added only for a single syllable, meaning a phonetic with no blank, since a
  // number read out carries several tones.
  if (tone > 0 && cell.phonetic.find(u' ') == Text::npos)
    tip += QStringLiteral("\n声調：%1").arg(ToneName(tone));
  return tip;
}

bool CellView::viewportEvent(QEvent* event) {
  // Tooltip events are handled entirely here. Over a cell the tip is tied to that cell's rect, so
  // it hides once the mouse leaves the rect; anywhere else any tip is hidden. Returning true keeps
  // the base class from handling the event.
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = CellAt(help->pos());
    if (index >= 0)
      QToolTip::showText(help->globalPos(), CellToolTip(index), viewport(), CellRect(index));
    else
      QToolTip::hideText();
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace quorvel
