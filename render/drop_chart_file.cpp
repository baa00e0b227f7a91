/*
 * Renders a chart to SVG or PNG bytes in memory and writes them to a file. WriteDropChartFile
 * takes the format from the path, has DropChartFileBytes draw the chart, and touches the disk only
 * once there are bytes to write.
 */
#include "render/drop_chart_file.h"

#include "core/file_writer.h"

#include "render/drop_chart_painter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace {

// Image pixels per chart pixel: 800 by 500 becomes an image of 1600 by 1000.
constexpr int PngPixelRatio = 2;

// A fixed font, so that a file looks the same whatever the desktop's settings.
QFont ChartFileFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(13);
  return font;
}

QByteArray SvgBytes(const DropChart& chart) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(ChartFileSize);
  // The view box equals the size, so one unit of the painter is one pixel of the SVG.
  generator.setViewBox(QRect(QPoint(0, 0), ChartFileSize));
  generator.setResolution(96);
  generator.setTitle(chart.Title);
  generator.setDescription(chart.FlowAxis.Title + QStringLiteral(", ") + chart.DropAxis.Title);
  QPainter painter(&generator);
  PaintDropChart(painter, chart, QRectF(QPointF(0, 0), ChartFileSize), ChartFileFont());
  // The generator completes the document when painting ends, so the buffer must not be read before
  // this.
  painter.end();
  return buffer.data();
}

QByteArray PngBytes(const DropChart& chart) {
  QImage image(ChartFileSize * PngPixelRatio, QImage::Format_RGB32);
  // Set before the painter is made, so that it paints in the same 800 by 500 coordinates as the
  // SVG.
  image.setDevicePixelRatio(PngPixelRatio);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintDropChart(painter, chart, QRectF(QPointF(0, 0), ChartFileSize), ChartFileFont());
  painter.end();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return buffer.data();
}

}  // namespace

QByteArray DropChartFileBytes(const DropChart& chart, ChartFileFormat format) {
  return format == ChartFileFormat::Svg ? SvgBytes(chart) : PngBytes(chart);
}

QString WriteDropChartFile(const DropChart& chart, const QString& path) {
  // Checked first, so that a name with another ending costs no drawing and creates no file.
  const std::optional<ChartFileFormat> format = ChartFileFormatOf(path);
  if (!format)
    return QCoreApplication::translate("DropChartFile", "%1: the name must end in .svg or .png").arg(path);
  const QByteArray bytes = DropChartFileBytes(chart, *format);
  if (bytes.isEmpty())
    return QCoreApplication::translate("DropChartFile", "%1: the chart could not be drawn").arg(path);
  // Written aside, synced and renamed at the end, so that a failed write leaves no half file.
  const FileWriteResult written = WriteFileWhole(path, bytes);
  if (!written.Ok())
    return QCoreApplication::translate("DropChartFile", "cannot write %1: %2").arg(path, written.Reason);
  return {};
}
