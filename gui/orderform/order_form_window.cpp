#include "orderform/order_form_window.h"

#include "engine/hp_filter.h"
#include "engine/rl_filter.h"
#include "number_format.h"
#include "orderform/print_queue.h"
#include "report_canvas.h"
#include "report_pdf.h"
#include "kit/dialogs.h"
#include "kit/focus_ring.h"
#include "kit/screen_fit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShowEvent>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// The paint area: it paints the page through its window and hands the mouse wheel to the scroll
// bar, so that the wheel scrolls the page wherever the pointer is. It takes the focus (by Tab
// from the scroll bar) and holds the page's text for a screen reader, one line for each row of
// the page, with a reading caret at the start of a line: Up and Down move it from line to line,
// Home and End to the first and the last, and the page scrolls to show the row it reads.
namespace {
QAccessibleInterface* ReportViewAccessibleFactory(const QString&, QObject* object);
}  // namespace

class TReportView : public QWidget {
 public:
  explicit TReportView(TOrderFormWindow* owner)
      : QWidget((InstallAccessibleFactory(), owner)), window(owner), focusRing(new TFocusRing(this)) {
    setObjectName(QStringLiteral("PaintBox1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(TOrderFormWindow::tr("Order form page"));
  }

  // The page's lines, set with each new page; the caret stays on its line where it can.
  void SetLines(std::vector<ReportReadingLine> newLines) {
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
    caret = std::clamp(caret, 0, static_cast<int>(text.size()));
    if (text != oldText && QAccessible::isActive()) {
      QAccessibleTextUpdateEvent changed(this, 0, oldText, text);
      QAccessible::updateAccessibility(&changed);
    }
  }

  [[nodiscard]] const QString& Text() const { return text; }
  [[nodiscard]] int Caret() const { return caret; }
  [[nodiscard]] int LineCount() const { return static_cast<int>(lines.size()); }
  // The line that holds the character at `offset` (the line feed ending a line belongs to it).
  [[nodiscard]] int LineAt(int offset) const {
    const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
    return std::max(0, static_cast<int>(after - starts.begin()) - 1);
  }
  [[nodiscard]] int LineStart(int line) const { return starts.empty() ? 0 : starts[std::size_t(line)]; }
  [[nodiscard]] int LineEnd(int line) const {
    return line + 1 < LineCount() ? starts[std::size_t(line) + 1] : static_cast<int>(text.size());
  }
  // Where the line's row is in the paint area, device-independent pixels.
  [[nodiscard]] QRect LineRect(int line) const {
    if (lines.empty()) return {};
    const double s = window->CoordScale();
    const ReportReadingLine& l = lines[std::size_t(line)];
    const int top = static_cast<int>(l.Y * s) - window->ScrollOffset();
    const int rowHeight = std::max(1, static_cast<int>((ReportRowY(3) - ReportRowY(2)) * s));
    const int left = static_cast<int>(l.X * s);
    return QRect(left, top, std::max(1, width() - left), rowHeight);
  }

  // Puts the reading caret at `offset` and brings its row into view.
  void SetCaret(int offset) {
    caret = std::clamp(offset, 0, static_cast<int>(text.size()));
    if (!lines.empty()) window->ShowPageRow(lines[std::size_t(LineAt(caret))].Y);
    if (QAccessible::isActive()) {
      QAccessibleTextCursorEvent moved(this, caret);
      QAccessible::updateAccessibility(&moved);
    }
  }

  void SetRingArea(const QRect& area) { focusRing->SetArea(area); }

 private:
  // Before the first page view is made, so that a reader never meets one as a plain widget.
  static void InstallAccessibleFactory() {
    static const bool installed = [] {
      QAccessible::installFactory(ReportViewAccessibleFactory);
      return true;
    }();
    (void)installed;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    window->PaintBox1Paint(painter);
  }
  void resizeEvent(QResizeEvent*) override { window->FormResize(); }
  void wheelEvent(QWheelEvent* event) override {
    if (window->ScrollBar1->isVisible()) window->WheelScroll(event->angleDelta().y());
    event->accept();
  }
  void keyPressEvent(QKeyEvent* event) override {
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

  TOrderFormWindow* const window;
  TFocusRing* const focusRing;
  std::vector<ReportReadingLine> lines;
  std::vector<int> starts;  // the offset of each line's first character in `text`
  QString text;
  int caret = 0;
};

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

QAccessibleInterface* ReportViewAccessibleFactory(const QString&, QObject* object) {
  if (object && object->objectName() == QLatin1String("PaintBox1")) {
    if (auto* view = dynamic_cast<TReportView*>(object)) return new TReportViewAccessible(view);
  }
  return nullptr;
}

}  // namespace

namespace {

// The window's first width with its frame, and what a classic frame adds around the client area:
// 4-pixel borders, a 19-pixel caption and a 19-pixel menu bar.
constexpr int FirstOuterWidth = 493;
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 46;

// How long a print job is watched after the page is handed over, milliseconds.
constexpr int JobWatchMs = 3000;

int Truncate(double x) {
  return static_cast<int>(std::trunc(x));
}

// Characters that no common file system takes in a file name.
QString FileNameOf(QString text) {
  for (QChar& c : text)
    if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c)) c = u'-';
  return text.trimmed();
}

}  // namespace

TOrderFormWindow::TOrderFormWindow(const TSelectionRecord& shown, int outerHeight, QWidget* parent)
    : QDialog(parent),
      selection(shown),
      menuBar(new QMenuBar(this)),
      PaintBox1(new TReportView(this)),
      ScrollBar1(new QScrollBar(Qt::Vertical, PaintBox1)),
      Print1(new QAction(tr("&Print..."), this)),
      SavePdf1(new QAction(tr("Save as P&DF..."), this)),
      Close1(new QAction(tr("&Close"), this)) {
  setObjectName(QStringLiteral("OrderForm"));
  setWindowTitle(tr("Order Form"));
  setSizeGripEnabled(false);
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

  QMenu* file = menuBar->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("File1"));
  Print1->setObjectName(QStringLiteral("Print1"));
  SavePdf1->setObjectName(QStringLiteral("SavePdf1"));
  Close1->setObjectName(QStringLiteral("Close1"));
  Print1->setShortcut(QKeySequence::Print);
  Close1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
  file->addAction(Print1);
  file->addAction(SavePdf1);
  file->addSeparator();
  file->addAction(Close1);
  connect(Print1, &QAction::triggered, this, &TOrderFormWindow::Print1Click);
  connect(SavePdf1, &QAction::triggered, this, &TOrderFormWindow::SavePdfClick);
  connect(Close1, &QAction::triggered, this, &TOrderFormWindow::Close1Click);

  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setAccessibleName(tr("Page position"));
  ScrollBar1->setRange(0, 100);
  ScrollBar1->setSingleStep(1);
  ScrollBar1->setPageStep(20);
  ScrollBar1->setValue(0);
  ScrollBar1->setFocusPolicy(Qt::StrongFocus);
  new TFocusRing(ScrollBar1);
  connect(ScrollBar1, &QScrollBar::valueChanged, this, &TOrderFormWindow::ScrollBar1Change);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar);
  layout->addWidget(PaintBox1);

  PaintBox1->setMinimumSize(ScrollBarWidth * 4, ScrollBarWidth * 4);
  resize(FirstOuterWidth - FrameWidth, outerHeight - FrameHeight + menuBar->sizeHint().height());
  ScrollBar1->setFocus();
}

QWidget* TOrderFormWindow::PaintArea() const {
  return PaintBox1;
}

double TOrderFormWindow::CoordScale() const {
  return PaintBox1->width() / static_cast<double>(ReportPageWidth);
}

double TOrderFormWindow::FontScale() const {
  // The whole window's width, frame included, over the page's 8 inches at the screen's dots per
  // inch: the page's texts keep their size relative to the page at any window width.
  return OuterWidth(frameGeometry(), geometry()) / (8.0 * logicalDpiX());
}

int TOrderFormWindow::OuterWidth(const QRect& frame, const QRect& window) {
  return frame.contains(window) ? frame.width() : window.width();
}

int TOrderFormWindow::ScrollOffset() const {
  // Position 100 brings the point 1.38 x (width - scroll bar) below the page top to the bottom edge.
  const double travel = (PaintBox1->width() - ScrollBarWidth) * ReportPageAspect - PaintBox1->height();
  return Truncate(travel / 100.0 * ScrollBar1->value());
}

void TOrderFormWindow::PaintBox1Paint(QPainter& painter) {
  // The whole paint box, at its size of this paint.
  painter.fillRect(QRect(QPoint(0, 0), PaintBox1->size()), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Texts end before the scroll bar, where the reader can still see their ellipsis.
  const int visibleRight = PaintBox1->width() - (ScrollBar1->isVisible() ? ScrollBarWidth : 0);
  paintedFontScale = FontScale();
  ReportToCanvas(painter, report, ScrollOffset(), CoordScale(), paintedFontScale, visibleRight);
}

bool TOrderFormWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  // The window manager's frame arrives after the first paint, telling the window its position
  // (and so its outer width): the page is painted again where that changes its font scale.
  if (event->type() == QEvent::Move && FontScale() != paintedFontScale) PaintBox1->update();
  return QDialog::event(event);
}

void TOrderFormWindow::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) FitWindowToScreen(this);
  // The first showing counts as an activation even where the platform activates no window.
  FormActivate();
  QDialog::showEvent(event);
}

void TOrderFormWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PaintBox1->update();
}

void TOrderFormWindow::keyPressEvent(QKeyEvent* event) {
  // The page keys scroll the page wherever the focus is in the window.
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      if (ScrollBar1->isVisible() && !ScrollBar1->hasFocus()) {
        QCoreApplication::sendEvent(ScrollBar1, event);
        return;
      }
      break;
    default:
      break;
  }
  QDialog::keyPressEvent(event);
}

void TOrderFormWindow::RebuildReport() {
  report = BuildPage();
  PaintBox1->SetLines(ReportReadingLines(report.Items));
}

void TOrderFormWindow::FormActivate() {
  RebuildReport();
  PaintBox1->update();
}

void TOrderFormWindow::FormResize() {
  const int clientWidth = PaintBox1->width();
  const int clientHeight = PaintBox1->height();
  ScrollBar1->setGeometry(clientWidth - ScrollBarWidth, 0, ScrollBarWidth, clientHeight);
  PaintBox1->update();
  const bool pageTallerThanWindow = clientWidth * ReportPageAspect > clientHeight;
  ScrollBar1->setVisible(pageTallerThanWindow);
  PaintBox1->SetRingArea(
      QRect(0, 0, clientWidth - (pageTallerThanWindow ? ScrollBarWidth : 0), clientHeight));
  if (!pageTallerThanWindow) {
    // A window at least as tall as the page takes exactly the page's height.
    ScrollBar1->setValue(0);
    const int pageHeight = Truncate((clientWidth + ScrollBarWidth) * ReportPageAspect) + 5;
    if (pageHeight != clientHeight) resize(width(), height() - clientHeight + pageHeight);
  }
}

void TOrderFormWindow::WheelScroll(int angleDelta) {
  // About three text rows of the page per notch of the wheel (120 eighths of a degree), as other
  // viewers scroll; the scroll bar's own steps stay those of the keys. Fine-grained wheels and
  // touch pads add up their parts of a notch until they make a whole position.
  constexpr int RowsPerNotch = 3;
  constexpr double EighthsPerNotch = 120.0;
  const double travel = (PaintBox1->width() - ScrollBarWidth) * ReportPageAspect - PaintBox1->height();
  if (travel <= 0) return;
  const double notchPixels = RowsPerNotch * (ReportRowY(3) - ReportRowY(2)) * CoordScale();
  wheelPositions -= angleDelta / EighthsPerNotch * notchPixels / (travel / 100.0);
  const int whole = Truncate(wheelPositions);
  if (whole == 0) return;
  wheelPositions -= whole;
  ScrollBar1->setValue(ScrollBar1->value() + whole);
}

void TOrderFormWindow::ShowPageRow(int y) {
  // The row goes to the top edge, one row below it, where it was out of sight.
  const double travel = (PaintBox1->width() - ScrollBarWidth) * ReportPageAspect - PaintBox1->height();
  if (!ScrollBar1->isVisible() || travel <= 0) return;
  const double s = CoordScale();
  const int rowHeight = Truncate((ReportRowY(3) - ReportRowY(2)) * s);
  const int top = Truncate(y * s) - ScrollOffset();
  if (top >= 0 && top + rowHeight <= PaintBox1->height()) return;
  const double wanted = (Truncate(y * s) - rowHeight) / (travel / 100.0);
  ScrollBar1->setValue(std::clamp(static_cast<int>(std::ceil(wanted)), 0, 100));
}

void TOrderFormWindow::ScrollBar1Change() {
  PaintBox1->update();
}

void TOrderFormWindow::Print1Click() {
  if (jobWatch) return;
  // Without a printer Qt's dialog offers only "Print to File" and would write a file where the
  // user asked for paper: said before any dialog, with the way to a file that stays.
  const QString unavailable = PrintSystemUnavailable();
  if (!unavailable.isEmpty()) {
    ShowError(
        this,
        tr("The order form cannot be printed: %1. \"Save as PDF...\" keeps it as a file.").arg(unavailable));
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (Dialogs().Exec(&dialog) != ResultOk) return;
  PrintReport(printer);
}

bool TOrderFormWindow::PrintReport(QPrinter& printer) {
  if (jobWatch) return false;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
  const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  const auto fail = [&](const QString& why) {
    restoreCursor.dismiss();
    QGuiApplication::restoreOverrideCursor();
    ShowError(this, why.isEmpty() ? tr("The order form could not be printed on \"%1\".").arg(where)
                                  : tr("The order form could not be printed on \"%1\": %2.").arg(where, why));
    return false;
  };
  // A print queue is asked first whether it takes jobs, and its job is watched for a short while
  // after: Qt hands the page over without telling when the queue refuses it or the job fails.
  const bool toQueue = printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
  int previousJob = 0;
  if (toQueue) {
    const QString refusal = PrintQueueRefusal(printer.printerName());
    if (!refusal.isEmpty()) return fail(refusal);
    previousJob = LastPrintJob(printer.printerName());
  }

  RebuildReport();
  PaintBox1->update();
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName(ReportDocumentTitle);
  // One report unit is 1/300 inch on paper; fonts at their nominal sizes.
  const double scale = printer.logicalDpiX() / 300.0;

  QPainter painter;
  bool printed = painter.begin(&printer);
  if (printed) {
    ReportToCanvas(painter, report, 0, scale, 1.0);
    printed = painter.end() && printer.printerState() != QPrinter::Error;
  }
  if (!printed) return fail(QString());
  if (toQueue) {
    jobWatch = new TPrintJobWatch(printer.printerName(), previousJob, ReportDocumentTitle, JobWatchMs, this);
    Print1->setEnabled(false);
    connect(jobWatch, &TPrintJobWatch::Finished, this,
            [this, where](const QString& failure) { PrintJobWatched(where, failure); });
    jobWatch->Start();
  }
  return true;
}

void TOrderFormWindow::PrintJobWatched(const QString& where, const QString& failure) {
  jobWatch->deleteLater();
  jobWatch = nullptr;
  Print1->setEnabled(true);
  if (!failure.isEmpty())
    ShowError(this, tr("The order form could not be printed on \"%1\": %2.").arg(where, failure));
  if (closeAsked >= 0) done(closeAsked);
}

void TOrderFormWindow::done(int result) {
  if (jobWatch) {
    closeAsked = result;
    return;
  }
  closeAsked = -1;
  QDialog::done(result);
}

QString TOrderFormWindow::SuggestedPdfName() const {
  const QString reference = FileNameOf(selection.OrderReference);
  return reference.isEmpty() ? QStringLiteral("Order Form.pdf") : reference + QStringLiteral(".pdf");
}

void TOrderFormWindow::SavePdfClick() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  QFileDialog dialog(this, tr("Save Order Form as PDF"), QDir(folder).filePath(SuggestedPdfName()),
                     tr("PDF documents (*.pdf)"));
  dialog.setObjectName(QStringLiteral("SavePdfDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  if (Dialogs().Exec(&dialog) != ResultOk || dialog.selectedFiles().isEmpty()) return;
  SaveReportPdf(dialog.selectedFiles().constFirst());
}

bool TOrderFormWindow::SaveReportPdf(const QString& path) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  RebuildReport();
  PaintBox1->update();
  QString error;
  const bool saved = WriteReportPdf(report, path, &error);
  QGuiApplication::restoreOverrideCursor();
  if (!saved) ShowError(this, tr("The order form could not be saved as \"%1\": %2").arg(path, error));
  return saved;
}

void TOrderFormWindow::Close1Click() {
  close();
}

THPCalc::THPCalc(const THPFilter& filter, UnitSystem unitSystem, QWidget* parent)
    : TOrderFormWindow(filter, 482, parent), record(filter), units(unitSystem) {
  setObjectName(QStringLiteral("HPCalc"));
}

OrderReport THPCalc::BuildPage() const {
  return BuildReport(record, units, SystemDecimalSeparator(), ReportDateToday());
}

TRLCalc::TRLCalc(const TRLFilter& filter, UnitSystem unitSystem, QWidget* parent)
    : TOrderFormWindow(filter, 477, parent), record(filter), units(unitSystem) {
  setObjectName(QStringLiteral("RLCalc"));
}

OrderReport TRLCalc::BuildPage() const {
  return BuildReport(record, units, SystemDecimalSeparator(), ReportDateToday());
}
