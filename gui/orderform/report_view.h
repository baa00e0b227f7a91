#pragma once
// The order form window's paint area: it paints the page through its window and hands the mouse
// wheel to the scroll bar, so that the wheel scrolls the page wherever the pointer is. It takes
// the focus (by Tab from the scroll bar) and holds the page's text for a screen reader, one line
// for each row of the page, with a reading caret at the start of a line: Up and Down move it from
// line to line, Home and End to the first and the last, and the page scrolls to show the row it
// reads.

#include "core/orderform/report.h"

#include <QString>
#include <QWidget>

#include <vector>

class TFocusRing;
class TOrderFormWindow;

class TReportView : public QWidget {
 public:
  explicit TReportView(TOrderFormWindow* owner);

  // The page's lines, set with each new page; the caret stays on its line where it can.
  void SetLines(std::vector<ReportReadingLine> newLines);

  [[nodiscard]] const QString& Text() const { return text; }
  [[nodiscard]] int Caret() const { return caret; }
  [[nodiscard]] int LineCount() const { return static_cast<int>(lines.size()); }
  // The line that holds the character at `offset` (the line feed ending a line belongs to it).
  [[nodiscard]] int LineAt(int offset) const;
  [[nodiscard]] int LineStart(int line) const;
  [[nodiscard]] int LineEnd(int line) const;
  // Where the line's row is in the paint area, device-independent pixels.
  [[nodiscard]] QRect LineRect(int line) const;

  // Puts the reading caret at `offset` and brings its row into view.
  void SetCaret(int offset);

  void SetRingArea(const QRect& area);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TOrderFormWindow* const window;
  TFocusRing* const focusRing;
  std::vector<ReportReadingLine> lines;
  std::vector<int> starts;  // the offset of each line's first character in `text`
  QString text;
  int caret = 0;
};
