/*
 * Looks up the page's families among the installed ones and words the absent ones as one
 * translatable message.
 */
#include "render/page_fonts.h"

#include "render/report_canvas.h"

#include <QCoreApplication>
#include <QFontDatabase>

QStringList MissingPageFonts() {
  const QStringList installed = QFontDatabase::families();
  QStringList missing;
  for (const char* family : {SansFamily, SerifFamily}) {
    // The whole name must match, though case may differ: "liberation sans" counts as installed.
    if (!installed.contains(QLatin1String(family), Qt::CaseInsensitive)) missing << QLatin1String(family);
  }
  return missing;
}

QString MissingPageFontsText(const QStringList& missing) {
  // A single missing family is shown alone; " and " appears only between two.
  return QCoreApplication::translate(
             "PageFonts",
             "The order form is laid out for the fonts %1, which this system lacks (Debian package "
             "fonts-liberation2): the page is drawn in other fonts, and its labels may be cut off.")
      .arg(missing.join(QCoreApplication::translate("PageFonts", " and ")));
}
