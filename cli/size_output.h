#pragma once
// What the command writes of a result: the JSON object and the readable report, made from the
// record the run sized and what the run added, with the numbers in `units` (the unit system of
// the application sized).

#include "core/enquiry/sizing_run.h"
#include "core/units.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

QByteArray ErrorsJson(const QStringList& errors);
QByteArray ResultJson(const SizeResult& r, UnitSystem units);
QString TextReport(const SizeResult& r, UnitSystem units);
