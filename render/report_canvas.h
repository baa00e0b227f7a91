#pragma once
// Puts an order form page (orderform/report.h) on any painter: the window's view, a printer page
// or a PDF. A page point (X, Y) in report units lands on device pixel (T(X s), T(Y s) - offset),
// where T truncates toward zero and s is the device pixels per report unit; text sizes are the
// nominal point sizes times the font scale, truncated to whole points, at the device's own dots
// per inch. The drawings are SVG files compiled into the library and drawn as vectors.

#include "orderform/report.h"

#include <QFont>
#include <QString>

class QPainter;
class QSvgRenderer;

// Draws the whole page: logo, registered mark, text items, pictures, dimension labels.
void ReportToCanvas(QPainter& painter, const OrderReport& report, int scrollOffset, double coordScale,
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

// What a dimension label shows: its length in the report's unit (millimetres, or inches), one
// decimal and at most three significant digits, or its fixed text (a label of 0 mm on a report
// whose labels are not always numbers).
[[nodiscard]] QString DimensionLabelText(const DimensionLabel& label, const OrderReport& report);

// True when an item's text is drawn: it sorts above a single blank (not empty, not a lone blank,
// not starting with a control character).
[[nodiscard]] bool IsDrawnItemText(const QString& text);

// The compiled-in drawing of a picture (":/drawings/..."), loaded once per thread; null when the
// drawing is missing or does not parse.
[[nodiscard]] QSvgRenderer* ReportPictureRenderer(ReportPicture picture);
[[nodiscard]] QString ReportPictureResource(ReportPicture picture);
