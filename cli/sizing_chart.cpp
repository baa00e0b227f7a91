#include "sizing_chart.h"

#include "drop_chart_file.h"
#include "engine/drop_chart.h"
#include "sizing_run.h"

#include <QGuiApplication>

bool ChartFileNameAccepted(const QString& path) {
  return ChartFileFormatOf(path).has_value();
}

QString WriteSizingChart(const Request& request, int shownSize, const QString& path) {
  const DropChart chart = request.TheSeries == Series::HighPressure
                              ? BuildDropChart(request.HP, shownSize, request.Units, Separator)
                              : BuildDropChart(request.RL, shownSize, request.Units, Separator);
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return WriteDropChartFile(chart, path);
  if (QCoreApplication::instance())
    return QStringLiteral("%1: no painting without a graphical application").arg(path);

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "tarnwick-size";
  char* argv[] = {name, nullptr};
  const QGuiApplication application(argc, argv);
  return WriteDropChartFile(chart, path);
}
