#include "gui/orderform/order_form_window.h"

#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"
#include "core/number_format.h"

#include "render/report_canvas.h"
#include "render/report_pdf.h"

#include "gui/kit/dialogs.h"
#include "gui/kit/focus_ring.h"
#include "gui/kit/screen_fit.h"
#include "gui/orderform/report_printer.h"
#include "gui/orderform/report_view.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QShowEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The window's first width with its frame, and what a classic frame adds around the client area:
// 4-pixel borders, a 19-pixel caption and a 19-pixel menu bar.
constexpr int FirstOuterWidth = 493;
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 46;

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
      Close1(new QAction(tr("&Close"), this)),
      printing(new TReportPrinter(
          this, Print1,
          {tr("The order form cannot be printed: %1. \"Save as PDF...\" keeps it as a file."),
           tr("The order form could not be printed on \"%1\"."),
           tr("The order form could not be printed on \"%1\": %2.")},
          [this](QPrinter& printer, QString*) { return PaintPrintedPage(printer); })) {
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
  // A close asked for while a print job is watched comes once the watch is over.
  connect(printing, &TReportPrinter::WatchEnded, this, [this] {
    if (closeAsked >= 0) done(closeAsked);
  });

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
  printing->AskAndPrint();
}

bool TOrderFormWindow::PrintReport(QPrinter& printer) {
  return printing->Print(printer);
}

bool TOrderFormWindow::IsWatchingPrintJob() const {
  return printing->IsWatching();
}

bool TOrderFormWindow::PaintPrintedPage(QPrinter& printer) {
  RebuildReport();
  PaintBox1->update();
  printer.setPageOrientation(QPageLayout::Portrait);
  // One report unit is 1/300 inch on paper; fonts at their nominal sizes.
  const double scale = printer.logicalDpiX() / 300.0;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  ReportToCanvas(painter, report, 0, scale, 1.0);
  return painter.end();
}

void TOrderFormWindow::done(int result) {
  if (printing->IsWatching()) {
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
