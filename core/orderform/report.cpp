/*
 * Fills and reads back the text slots of the page model and supplies its row positions, picture
 * sizes and date. Text enters through AddReportItem at a Y that usually comes from ReportRowY; the
 * reading functions later rebuild the rows by comparing Y for equality, so items meant for one
 * line need exactly the same Y.
 */
#include "core/orderform/report.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <vector>

// Row 2 gives 400, row 3 gives 453, row 47 gives 2785; a row below 1 falls on the title's 300.
int ReportRowY(int row) {
  return row <= 1 ? 300 : 400 + 53 * (row - 2);
}

void ReportItems::Clear() {
  for (ReportItem& item : Items) item = ReportItem{};
  Count = 0;
}

std::vector<ReportReadingLine> ReportReadingLines(const ReportItems& items) {
  std::vector<const ReportItem*> used;
  for (const ReportItem& item : items.Items)
    if (item.Used && !item.ItemText.trimmed().isEmpty()) used.push_back(&item);
  // Pointers are sorted, so the slots keep their drawing order; items at the same position stay in
  // slot order.
  std::stable_sort(used.begin(), used.end(), [](const ReportItem* a, const ReportItem* b) {
    return a->Y != b->Y ? a->Y < b->Y : a->X < b->X;
  });
  std::vector<ReportReadingLine> lines;
  for (std::size_t i = 0; i < used.size(); ++i) {
    const QString text = used[i]->ItemText.trimmed();
    // Equal Y values are neighbours after the sort. The first item always opens a line, so
    // lines.back() exists here.
    if (i > 0 && used[i]->Y == used[i - 1]->Y)
      lines.back().Text += QLatin1Char(' ') + text;
    else
      lines.push_back(ReportReadingLine{used[i]->X, used[i]->Y, text});
  }
  return lines;
}

QString ReportReadingText(const ReportItems& items) {
  QStringList lines;
  for (const ReportReadingLine& line : ReportReadingLines(items)) lines << line.Text;
  return lines.join(QLatin1Char('\n'));
}

void AddReportItem(ReportItems& items, int x, int y, const QString& text, char style) {
  // Count is also the index of the next free slot, so slots have to be filled from 0 without gaps.
  if (items.Count >= ReportCapacity) return;
  ReportItem& item = items.Items[items.Count++];
  item.ItemText = text.left(ReportItemTextLength);
  item.X = x;
  item.Y = y;
  item.Used = true;
  item.Style = style;
}

void SetLabelText(DimensionLabel& label, const QString& text) {
  label.LabelText = text.left(DimensionLabelTextLength);
}

PictureSize ReportPictureSize(ReportPicture picture) {
  switch (picture) {
    case ReportPicture::Logo:
      return {275, 65};
    case ReportPicture::TopImage:
      return {630, 650};
    case ReportPicture::SideSolo:
      return {690, 1100};
    case ReportPicture::SideIndV:
    case ReportPicture::SideIndE:
    case ReportPicture::SideIndP:
      return {690, 400};
    case ReportPicture::FilterImage:
      return {880, 720};
  }
  return {0, 0};
}

QString ReportDateToday() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}
