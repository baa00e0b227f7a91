#pragma once
// What the command writes of a result: the JSON object, the readable report and the batch row.

#include "sizing_run.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

QByteArray ErrorsJson(const QStringList& errors);
QByteArray ResultJson(const SizeResult& r);
QString TextReport(const SizeResult& r);

// The columns of the batch output, and one row under them.
extern const QStringList BatchColumns;
QStringList BatchCells(int row, const SizeResult& r);
