#include "sizing_chart.h"

#include "engine/drop_chart.h"
#include "render_module.h"
#include "render_module_loader.h"
#include "sizing_run.h"

bool ChartFileNameAccepted(const QString& path) {
  return ChartFileFormatOf(path).has_value();
}

QString WriteSizingChart(const Request& request, int shownSize, const QString& path) {
  QString error;
  const auto write = LoadRenderEntry<DropChartEntry>(DropChartEntryName, &error);
  if (!write)
    return QStringLiteral("--chart: cannot load %1: %2").arg(QLatin1String(RenderModuleName), error);
  const DropChart chart = request.TheSeries == Series::HighPressure
                              ? BuildDropChart(request.HP, shownSize, request.Units, Separator)
                              : BuildDropChart(request.RL, shownSize, request.Units, Separator);
  if (!write(sizeof(DropChart), chart, path, &error)) return error;
  return {};
}
