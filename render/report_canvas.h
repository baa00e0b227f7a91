#pragma once
// Puts an order form page (orderform/report.h) on any painter: the window's view, a printer page
// or a PDF. A page point (X, Y) in report units lands on device pixel (T(X s), T(Y s) - offset),
// where T truncates toward zero and s is the device pixels per report unit; text sizes are the
// nominal point sizes times the font scale, truncated to whole points, at the device's own dots
// per inch. The drawings are SVG files compiled into the library and drawn as vectors.

#include "core/orderform/report.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

class QPaintDevice;
class QPainter;
class QSvgRenderer;

// Draws the whole page: logo, registered mark, text items, pictures, dimension labels. Texts end
// at the page's text area (ReportTextRight), and on a device narrower than that at rightEdge
// (device pixels), by default the device's right edge.
void ReportToCanvas(QPainter& painter, const OrderReport& report, int scrollOffset, double coordScale,
                    double fontScale, int rightEdge = -1);

// One text of the page as a device shows it: the white cell behind it (device pixels), the text
// as drawn and its font. A text that would run past ReportTextRight is ended with "…" before it
// (ReportShownText); only on a device narrower than that (a very narrow window) is it cut once more
// at the device's right edge.
struct ReportTextCell {
  QRect Cell;
  QString Text;
  QFont Font;
  bool DimensionLabel = false;  // a number or fixed text on a drawing, not a text item
};

// The cells of the page's text items, in slot order, then those of its dimension labels, as
// ReportToCanvas draws them on `device` (null: a screen of `dotsPerInch`). rightEdge is the
// device's right edge in pixels; nothing is drawn past it.
[[nodiscard]] std::vector<ReportTextCell> ReportTextCells(const OrderReport& report,
                                                          const QPaintDevice* device, int dotsPerInch,
                                                          int rightEdge, int scrollOffset, double coordScale,
                                                          double fontScale);

// Font families of the page. The Liberation fonts share the metrics of the classic families,
// which stay as fallbacks where Liberation is not installed.
inline constexpr char SansFamily[] = "Liberation Sans";    // "Arial"
inline constexpr char SerifFamily[] = "Liberation Serif";  // "Times New Roman"

// Nominal point sizes of the page's texts (before the font scale).
inline constexpr int DimensionLabelPoints = 6;
inline constexpr int RegisteredMarkPoints = 9;

// The font of a text style (StyleHeading, StyleLabel, StyleValue, StyleNote) at `points` whole
// points on a device of `dotsPerInch`, sized in pixels so that every device measures it alike.
[[nodiscard]] QFont ReportStyleFont(char style, int points, int dotsPerInch);
// The plain sans-serif font of the dimension labels and the registered mark.
[[nodiscard]] QFont ReportSansFont(int points, int dotsPerInch);

// The box drawn for a character that no font of the system can draw: U+25A1, which the page's
// fonts hold.
inline constexpr char16_t MissingGlyphBox = u'\u25A1';

// The text with every character that neither the font nor any font the system falls back to
// (fontconfig) can draw replaced by MissingGlyphBox, so that it shows as a box instead of nothing.
[[nodiscard]] QString WithVisibleMissingGlyphs(const QString& text, const QFont& font);

// What a dimension label shows: its length in the report's unit (millimetres, or inches), one
// decimal and at most three significant digits, or its fixed text (a label of 0 mm on a report
// whose labels are not always numbers).
[[nodiscard]] QString DimensionLabelText(const DimensionLabel& label, const OrderReport& report);

// The text as every surface shows it at page position x: with MissingGlyphBox for characters no
// font draws, and ended with "…" where it would run past ReportTextRight. The cut is measured once,
// in page units (the font at its nominal size at 300 dots per inch, unhinted), so that the window,
// the printer, A4 and Letter all end it after the same character.
[[nodiscard]] QString ReportShownText(const QString& text, const QFont& pageFont, int x);
// The font of a text style at its nominal size in page units (300 dots per inch), as
// ReportShownText measures it.
[[nodiscard]] QFont ReportPageUnitFont(char style);

// True when an item's text is drawn: it sorts above a single blank (not empty, not a lone blank,
// not starting with a control character).
[[nodiscard]] bool IsDrawnItemText(const QString& text);

// The compiled-in drawing of a picture (":/drawings/..."), loaded once per thread; null when the
// drawing is missing or does not parse.
[[nodiscard]] QSvgRenderer* ReportPictureRenderer(ReportPicture picture);
[[nodiscard]] QString ReportPictureResource(ReportPicture picture);
