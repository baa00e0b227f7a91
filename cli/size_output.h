#pragma once
// What the command writes of a result: the JSON object and the readable report.

#include "enquiry/sizing_run.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

QByteArray ErrorsJson(const QStringList& errors);
QByteArray ResultJson(const SizeResult& r);
QString TextReport(const SizeResult& r);
