/*
 * Brings the parts of a chart file together: the ending of the name gives the format, the content
 * is built here from the record of either series, and the entry loaded from the render module
 * paints it into `bytes`. A step that fails returns its own error text at once, so the later ones
 * are not run.
 */
#include "cli/sizing_chart.h"

#include "core/engine/drop_chart.h"
#include "core/enquiry/sizing_run.h"

#include "cli/render_module.h"
#include "cli/render_module_loader.h"

#include <QCoreApplication>

bool ChartFileNameAccepted(const QString& path) {
  return ChartFileFormatOf(path).has_value();
}

QString MakeSizingChart(const SeriesRecord& sized, UnitSystem units, int shownSize, const QString& path,
                        QByteArray& bytes) {
  const std::optional<ChartFileFormat> format = ChartFileFormatOf(path);
  // Tested before the module is loaded, so a wrong ending costs no load.
  if (!format)
    return QCoreApplication::translate("SizingChart", "--chart '%1': the file name must end in .svg or .png")
        .arg(path);
  QString error;
  const auto make = LoadRenderEntry<DropChartEntry>(DropChartEntryName, &error);
  if (!make)
    return QCoreApplication::translate("SizingChart", "--chart: cannot load %1: %2")
        .arg(QLatin1String(RenderModuleName), error);
  const DropChart chart = std::visit(
      [&](const auto& record) { return BuildDropChart(record, shownSize, units, Separator); }, sized);
  if (!make(sizeof(DropChart), chart, *format, &bytes, &error))
    return QCoreApplication::translate("SizingChart", "--chart: cannot make the chart: %1").arg(error);
  return {};
}
