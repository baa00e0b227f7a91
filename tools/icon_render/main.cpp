// Build tool: renders the program's SVG icon into the PNG sizes of the desktop's icon theme with
// Qt's own SVG renderer, so that the installed icons and the window icon are the same pictures.
// Usage: icon_render SVG OUTPUT_FOLDER NAME SIZE...
// writes OUTPUT_FOLDER/<SIZE>x<SIZE>/NAME.png for each size (NAME may hold a folder: apps/name).

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fputs("Usage: icon_render SVG OUTPUT_FOLDER NAME SIZE...\n", stderr);
    return 2;
  }
  // Text in the drawing needs the font system; no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  QSvgRenderer svg(args[1]);
  if (!svg.isValid()) {
    std::fprintf(stderr, "icon_render: cannot read %s\n", qPrintable(args[1]));
    return 1;
  }
  for (qsizetype i = 4; i < args.size(); ++i) {
    bool ok = false;
    const int side = args[i].toInt(&ok);
    if (!ok || side < 1 || side > 1024) {
      std::fprintf(stderr, "icon_render: not a size: %s\n", qPrintable(args[i]));
      return 2;
    }
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    svg.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    const QString file = QStringLiteral("%1/%2x%2/%3.png").arg(args[2]).arg(side).arg(args[3]);
    if (!QDir().mkpath(QFileInfo(file).path()) || !picture.save(file, "PNG")) {
      std::fprintf(stderr, "icon_render: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
