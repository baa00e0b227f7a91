#pragma once
// The maker's mark: one drawing, packaging/brennmoor.svg (compiled in as ":/brand/brennmoor.svg"),
// for the program's icon, the start and selection windows and the order form. The installer
// compiles the same file into its own resources.

#include <QRectF>
#include <QString>

class QPainter;

inline constexpr char BrandMarkResource[] = ":/brand/brennmoor.svg";

// Draws the mark fitted into the square centred in `area`, in its own colours.
void PaintBrandMark(QPainter& painter, const QRectF& area);

// Draws the mark in black and white (every colour of the drawing but white made black), for the
// monochrome order form.
void PaintMonochromeBrandMark(QPainter& painter, const QRectF& area);
