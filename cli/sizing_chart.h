#pragma once
// tarnwick-size --chart: the calculations dialog's pressure-drop chart of a sized application,
// written as an SVG or PNG file. The chart's content comes from the core; only the painting is in
// the render module.

#include "core/enquiry/size_request.h"

#include <QByteArray>
#include <QString>

// Whether the file name names a format the chart can be written in (".svg" or ".png").
[[nodiscard]] bool ChartFileNameAccepted(const QString& path);

// Makes, in memory, the chart file of a record after the sizing run, with `shownSize`
// emphasised (0 for none), in the format the name `path` asks for, through the render module
// (render_module.h), loaded on the first call; the module starts the QGuiApplication that text
// needs, on the offscreen platform unless QT_QPA_PLATFORM names another. Returns an error text;
// empty on success. The caller writes the file.
[[nodiscard]] QString MakeSizingChart(const SeriesRecord& sized, UnitSystem units, int shownSize,
                                      const QString& path, QByteArray& bytes);
