/*
 * Shows the order form page and makes it readable by keyboard and screen reader, while the window
 * does the painting and scrolling. SetLines joins the page's lines into one text and notes where
 * each line starts; caret, keys and the accessible interface all work with offsets into that text.
 * LineAt, LineStart and LineEnd turn offsets into lines and back, and LineRect places a line on
 * the screen. Keys and readers both move the caret through SetCaret, which also scrolls its line
 * into sight.
 */
#include "gui/orderform/report_view.h"

#include "gui/kit/focus_ring.h"
#include "gui/orderform/order_form_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The page as a screen reader reads it: a read-only document, focusable, whose text is the page's
// text line by line, with the reading caret as its caret.
class TReportViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TReportViewAccessible(TReportView* view)
      : QAccessibleWidget(view, QAccessible::Document), view_(view) {}

  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.focusable = true;
    return state;
  }
  // Without this a reader would find the document but not its text. The cast to the text base
  // comes before the change to void*, because with two base classes that part has an address of
  // its own.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  [[nodiscard]] int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  [[nodiscard]] int cursorPosition() const override { return view_->Caret(); }
  void setCursorPosition(int position) override { view_->SetCaret(position); }
  [[nodiscard]] QString text(int startOffset, int endOffset) const override {
    return view_->Text().mid(startOffset, endOffset - startOffset);
  }
  [[nodiscard]] int characterCount() const override { return static_cast<int>(view_->Text().size()); }
  [[nodiscard]] QRect characterRect(int offset) const override {
    // The row of the character's line, narrowed to about where the character is in it.
    const int line = view_->LineAt(offset);
    const QRect row = view_->LineRect(line);
    if (row.isEmpty()) return {};
    // Characters are taken to be half a row high in width: in a row 20 pixels high, the sixth
    // character of a line starts 50 pixels from the row's left edge. offsetAtPoint has to use the
    // same step to find the character again.
    const int step = std::max(1, row.height() / 2);
    const QRect local(row.left() + (offset - view_->LineStart(line)) * step, row.top(), step, row.height());
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
  }
  [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = view_->mapFromGlobal(point);
    for (int line = 0; line < view_->LineCount(); ++line) {
      const QRect row = view_->LineRect(line);
      if (local.y() < row.top() || local.y() > row.bottom()) continue;
      const int step = std::max(1, row.height() / 2);
      // A point left of the text counts as column 0. With a step of 10, a point 57 pixels into the
      // row is in column 5.
      const int column = std::max(0, (local.x() - row.left()) / step);
      return std::min(view_->LineStart(line) + column, view_->LineEnd(line));
    }
    return -1;
  }
  void scrollToSubstring(int startIndex, int) override { view_->SetCaret(startIndex); }
  [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

  // Lines are the page's rows; a line holds its line feed. Other units are Qt's.
  [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                     int* endOffset) const override {
    if (!IsLine(boundary))
      return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
    return Line(view_->LineAt(std::clamp(offset, 0, characterCount())), startOffset, endOffset);
  }
  [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                         int* endOffset) const override {
    if (!IsLine(boundary))
      return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
    const int line = view_->LineAt(std::clamp(offset, 0, characterCount()));
    if (line == 0) {
      *startOffset = *endOffset = -1;
      return {};
    }
    return Line(line - 1, startOffset, endOffset);
  }
  [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                        int* endOffset) const override {
    if (!IsLine(boundary))
      return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
    const int line = view_->LineAt(std::clamp(offset, 0, characterCount()));
    if (line + 1 >= view_->LineCount()) {
      *startOffset = *endOffset = -1;
      return {};
    }
    return Line(line + 1, startOffset, endOffset);
  }

 private:
  static bool IsLine(QAccessible::TextBoundaryType boundary) {
    return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary;
  }
  QString Line(int line, int* startOffset, int* endOffset) const {
    *startOffset = view_->LineStart(line);
    *endOffset = view_->LineEnd(line);
    return view_->Text().mid(*startOffset, *endOffset - *startOffset);
  }

  TReportView* const view_;
};

// Qt asks this for an object's accessible interface; nullptr leaves the object to other factories.
// Both name and type must match, so the object name set in the view's constructor has to stay the
// same as here.
QAccessibleInterface* ReportViewAccessibleFactory(const QString&, QObject* object) {
  if (object && object->objectName() == QLatin1String("PaintBox1")) {
    if (auto* view = dynamic_cast<TReportView*>(object)) return new TReportViewAccessible(view);
  }
  return nullptr;
}

// Before the first page view is made, so that a reader never meets one as a plain widget.
void InstallAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(ReportViewAccessibleFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace

// The comma expression installs the factory before the QWidget base is constructed, then passes
// the owner on as parent.
TReportView::TReportView(TOrderFormWindow* owner)
    : QWidget((InstallAccessibleFactory(), owner)), window(owner), focusRing(new TFocusRing(this)) {
  setObjectName(QStringLiteral("PaintBox1"));
  // Qt no longer clears the background, so the window's painting has to cover the whole area or
  // old pixels stay.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(TOrderFormWindow::tr("Order form page"));
}

// Each start counts the line feeds before it: the lines "AB", "" and "C" give the text "AB\n\nC"
// and the starts 0, 3 and 4.
void TReportView::SetLines(std::vector<ReportReadingLine> newLines) {
  const QString oldText = text;
  lines = std::move(newLines);
  starts.clear();
  QStringList texts;
  int start = 0;
  for (const ReportReadingLine& line : lines) {
    starts.push_back(start);
    texts << line.Text;
    start += static_cast<int>(line.Text.size()) + 1;
  }
  text = texts.join(QLatin1Char('\n'));
  // The caret keeps its offset, not its line, and moves to the end when the new text is shorter.
  caret = std::clamp(caret, 0, static_cast<int>(text.size()));
  // The page is rebuilt on each activation of the window; readers are told only when its text
  // really differs.
  if (text != oldText && QAccessible::isActive()) {
    QAccessibleTextUpdateEvent changed(this, 0, oldText, text);
    QAccessible::updateAccessibility(&changed);
  }
}

int TReportView::LineAt(int offset) const {
  const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
  return std::max(0, static_cast<int>(after - starts.begin()) - 1);
}

int TReportView::LineStart(int line) const {
  return starts.empty() ? 0 : starts[std::size_t(line)];
}

int TReportView::LineEnd(int line) const {
  return line + 1 < LineCount() ? starts[std::size_t(line) + 1] : static_cast<int>(text.size());
}

// In the view's own pixels, scrolling included: at scale 0.5 and a scroll offset of 40, a line at
// Y 300 has its top at 110. The rectangle runs to the view's right edge and is empty only when the
// page has no lines.
QRect TReportView::LineRect(int line) const {
  if (lines.empty()) return {};
  const double s = window->CoordScale();
  const ReportReadingLine& l = lines[std::size_t(line)];
  const int top = static_cast<int>(l.Y * s) - window->ScrollOffset();
  const int rowHeight = std::max(1, static_cast<int>((ReportRowY(3) - ReportRowY(2)) * s));
  const int left = static_cast<int>(l.X * s);
  return QRect(left, top, std::max(1, width() - left), rowHeight);
}

// Scrolls before it tells the reader, so that a character rectangle asked for in answer already
// fits the scrolled page.
void TReportView::SetCaret(int offset) {
  caret = std::clamp(offset, 0, static_cast<int>(text.size()));
  if (!lines.empty()) window->ShowPageRow(lines[std::size_t(LineAt(caret))].Y);
  if (QAccessible::isActive()) {
    QAccessibleTextCursorEvent moved(this, caret);
    QAccessible::updateAccessibility(&moved);
  }
}

void TReportView::SetRingArea(const QRect& area) {
  focusRing->SetArea(area);
}

void TReportView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  window->PaintBox1Paint(painter);
}

void TReportView::resizeEvent(QResizeEvent*) {
  window->FormResize();
}

void TReportView::wheelEvent(QWheelEvent* event) {
  if (window->ScrollBar1->isVisible()) window->WheelScroll(event->angleDelta().y());
  // Accepted even when there is nothing to scroll, so that the turn does not go on to the parent.
  event->accept();
}

// The keys move by whole lines and put the caret at a line's start; End too goes to the start of
// the last line, not to the end of the text. On an empty page Down asks for line -1, which
// LineStart answers with 0.
void TReportView::keyPressEvent(QKeyEvent* event) {
  const int line = LineAt(caret);
  switch (event->key()) {
    case Qt::Key_Up:
      SetCaret(LineStart(std::max(0, line - 1)));
      return;
    case Qt::Key_Down:
      SetCaret(LineStart(std::min(LineCount() - 1, line + 1)));
      return;
    case Qt::Key_Home:
      SetCaret(0);
      return;
    case Qt::Key_End:
      SetCaret(LineStart(std::max(0, LineCount() - 1)));
      return;
    default:
      QWidget::keyPressEvent(event);  // Page Up and Page Down go on to the window's scroll bar
  }
}
