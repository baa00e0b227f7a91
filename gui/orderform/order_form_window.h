#pragma once
// The order form windows of both series: the page of the series' selection record, scaled to the
// window's width with a scroll bar, printed on one page or saved as a PDF. The page is built
// anew each time the window is activated and before each print, never while it is painted.
// THPCalc and TRLCalc differ only in their record, its page builder and their first height.

#include "core/orderform/report.h"
#include "core/units.h"

#include <QDialog>

class QAction;
class QMenuBar;
class QPrinter;
class QScrollBar;
class TReportPrinter;
class TReportView;
struct THPFilter;
struct TRLFilter;
struct TSelectionRecord;

class TOrderFormWindow : public QDialog {
  Q_OBJECT
 public:
  static constexpr int ScrollBarWidth = 16;

  // The page as last built.
  [[nodiscard]] const OrderReport& Report() const { return report; }
  // Device pixels the page is moved up by at the scroll bar's position.
  [[nodiscard]] int ScrollOffset() const;
  // Device pixels per report unit, and the factor of the nominal font sizes, on the screen.
  [[nodiscard]] double CoordScale() const;
  [[nodiscard]] double FontScale() const;
  // The window's outer width from its own geometry and its frame's: the frame counts only where it
  // holds the window, since a window manager may report a frame not yet fitted to a new window.
  [[nodiscard]] static int OuterWidth(const QRect& frame, const QRect& window);
  // The paint area under the menu bar (the window's client area).
  [[nodiscard]] QWidget* PaintArea() const;

  // Prints the page on `printer`: one portrait page titled "TRAVEK Filters", 1/300 inch per
  // report unit, fonts at their nominal sizes. False, after an error box, when printing failed.
  // On a print queue the job is then watched for a few seconds, with Print disabled and Close
  // waiting for the watch; a failure found then comes in an error box of its own.
  bool PrintReport(QPrinter& printer);
  // True while a print job handed to a queue is watched.
  [[nodiscard]] bool IsWatchingPrintJob() const;
  // Writes the page as a one-page PDF. False, after an error box, when it could not be written.
  bool SaveReportPdf(const QString& path);
  // The file name offered by "Save as PDF...": the order reference, or "Order Form.pdf".
  [[nodiscard]] QString SuggestedPdfName() const;

  // Paints the page (the paint area's paint handler).
  void PaintBox1Paint(QPainter& painter);

  // Every way of closing (Close, the title bar, Escape) waits while a print job is watched.
  void done(int result) override;

 protected:
  // outerHeight: the window's first height with its frame, title bar and menu bar.
  TOrderFormWindow(const TSelectionRecord& selection, int outerHeight, QWidget* parent);

  [[nodiscard]] virtual OrderReport BuildPage() const = 0;

  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class TReportView;

  void FormActivate();
  void FormResize();
  void ScrollBar1Change();
  // Scrolls the page so that the text row whose top edge is at y (report units) is in sight.
  void ShowPageRow(int y);
  // Scrolls the page for a turn of the mouse wheel (angleDelta in eighths of a degree).
  void WheelScroll(int angleDelta);
  void Print1Click();
  void SavePdfClick();
  void Close1Click();
  void RebuildReport();
  // Paints the page as it is now on `printer` (the print's painting).
  bool PaintPrintedPage(QPrinter& printer);

  const TSelectionRecord& selection;
  OrderReport report;
  double paintedFontScale = 0;  // the font scale of the last paint
  double wheelPositions = 0;    // the part of a scroll position that the wheel has turned so far
  int closeAsked = -1;          // the result a close asked for during a print job's watch, if any
  QMenuBar* const menuBar;
  TReportView* const PaintBox1;
  QScrollBar* const ScrollBar1;
  QAction* const Print1;
  QAction* const SavePdf1;
  QAction* const Close1;
  TReportPrinter* const printing;
};

// The high-pressure order form.
class THPCalc : public TOrderFormWindow {
  Q_OBJECT
 public:
  THPCalc(const THPFilter& record, UnitSystem units, QWidget* parent = nullptr);

 protected:
  [[nodiscard]] OrderReport BuildPage() const override;

 private:
  const THPFilter& record;
  const UnitSystem units;
};

// The return-line order form.
class TRLCalc : public TOrderFormWindow {
  Q_OBJECT
 public:
  TRLCalc(const TRLFilter& record, UnitSystem units, QWidget* parent = nullptr);

 protected:
  [[nodiscard]] OrderReport BuildPage() const override;

 private:
  const TRLFilter& record;
  const UnitSystem units;
};
