#pragma once
// The order form page as a device-independent model: text items, pictures and dimension labels,
// positioned in report units of 1/300 inch from the page's top left corner (the page is 2400 units
// wide, 8 inches). The series builders fill it from a selection record; one painting routine
// (render/report_canvas.h) puts it on the screen, a printer page or a PDF at any scale.

#include "core/units.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

struct THPFilter;
struct TRLFilter;

inline constexpr int ReportPageWidth = 2400;
// Texts end at this X at the latest, half an inch inside the page's 8 inches: inside the printable
// area of A4 and of Letter paper, and clear of the window's scroll bar. A longer text is ended with
// "…" before it, the same on every surface (render/report_canvas.h works the cut out once, in page
// units).
inline constexpr int ReportTextRight = 2250;
// For viewing, the page is taken to be 1.38 page widths tall.
inline constexpr double ReportPageAspect = 1.38;
inline constexpr int ReportCapacity = 100;
inline constexpr int ReportItemTextLength = 100;
inline constexpr int DimensionLabelTextLength = 20;

// Text styles of the page: title, labels and headings, values, notes.
inline constexpr char StyleHeading = 'H';
inline constexpr char StyleLabel = 'L';
inline constexpr char StyleValue = 'V';
inline constexpr char StyleNote = 'D';

// Columns of the page (X, report units).
inline constexpr int ColumnTitle = 700;
inline constexpr int ColumnHeading = 565;
inline constexpr int ColumnIndented = 815;
inline constexpr int ColumnValue = 1175;
inline constexpr int ColumnDate = 1900;

// Top edge of a text row: row 1 at 300, rows 2 to 90 every 53 units from 400.
[[nodiscard]] int ReportRowY(int row);

// One line of text on the page; X and Y give its top left corner.
struct ReportItem {
  QString ItemText;
  qint32 X = 0;
  qint32 Y = 0;
  bool Used = false;
  char Style = StyleValue;
};

// A fixed list of 100 item slots, drawn in slot order.
struct ReportItems {
  std::array<ReportItem, ReportCapacity> Items;
  int Count = 0;

  // Marks every slot free and the count 0.
  void Clear();
};

// One line of the page's text in reading order: the row's top edge and its first item's left
// edge (report units), and the texts of the row.
struct ReportReadingLine {
  qint32 X = 0;
  qint32 Y = 0;
  QString Text;
};

// The page's text in reading order, for a screen reader: rows from top to bottom, one line each,
// the items of a row from left to right separated by a blank; blank items are left out.
[[nodiscard]] std::vector<ReportReadingLine> ReportReadingLines(const ReportItems& items);
// The same lines joined by line feeds.
[[nodiscard]] QString ReportReadingText(const ReportItems& items);

// Takes the next free slot; a text longer than 100 characters is cut to its first 100. Does
// nothing when all slots are taken.
void AddReportItem(ReportItems& items, int x, int y, const QString& text, char style);

// The drawings of the order forms, with their sizes in pixels (one report unit per pixel, the
// logo two units per pixel).
enum class ReportPicture { Logo, TopImage, SideSolo, SideIndV, SideIndE, SideIndP, FilterImage };

struct PictureSize {
  int Width;
  int Height;
};
[[nodiscard]] PictureSize ReportPictureSize(ReportPicture picture);

// A series drawing placed on the page at (X, Y), its top left corner.
struct PlacedPicture {
  ReportPicture Picture;
  qint32 X = 0;
  qint32 Y = 0;
};

// One number (or fixed text) written onto a drawing. OffsetX/OffsetY are relative to the top left
// corner (PictureX, PictureY) of the picture it belongs to. Millimetres 0 means the label shows
// LabelText instead, unless the report draws every label as a number.
struct DimensionLabel {
  double Millimetres = 0;
  QString LabelText;  // at most 20 characters
  qint32 OffsetX = 0;
  qint32 OffsetY = 0;
  qint32 PictureX = 0;
  qint32 PictureY = 0;
};

// Sets the label's fixed wording, cut to its first 20 characters.
void SetLabelText(DimensionLabel& label, const QString& text);

// The whole page of one series.
struct OrderReport {
  ReportItems Items;
  std::vector<PlacedPicture> Pictures;  // in drawing order, after the text items
  std::vector<DimensionLabel> Labels;   // in drawing order, after the pictures
  bool LabelsAlwaysNumbers = false;     // return line: a label of 0 mm reads 0.0
  UnitSystem Units = UnitSystem::Metric;
  QChar DecimalSeparator = u'.';
};

// Today's date in the short date format of the user's locale, as the page shows it.
[[nodiscard]] QString ReportDateToday();

// The page of each series from its selection record; date is today's date in the short format
// of the user's locale.
[[nodiscard]] OrderReport BuildReport(const THPFilter& filter, UnitSystem units, QChar decimalSeparator,
                                      const QString& date);
[[nodiscard]] OrderReport BuildReport(const TRLFilter& filter, UnitSystem units, QChar decimalSeparator,
                                      const QString& date);
