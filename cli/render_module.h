#pragma once
// The entries of tarnwick-size's render module (tarnwick-size-render): the writers of render/, the
// order form PDF and the pressure-drop chart file, with the QGuiApplication they need.
// tarnwick-size loads the module only for --order-form or --chart, so that plain sizing does not
// load QtGui and its many libraries at every start.
//
// The structs cross from the program into the module by reference; each entry first checks the
// caller's sizeof against its own and refuses a module built from other sources.

#include "engine/drop_chart.h"
#include "orderform/report.h"

#include <QString>

#include <cstddef>

inline constexpr char RenderModuleName[] = "tarnwick-size-render";
inline constexpr char OrderFormEntryName[] = "TarnwickWriteOrderFormPdf";
inline constexpr char DropChartEntryName[] = "TarnwickWriteDropChart";

// Writes `report` to `path` as a one-page PDF. `reportSize` is sizeof(OrderReport) of the caller,
// which must match the module's. False, with the reason in `error`, when the file is not written.
using OrderFormEntry = bool (*)(std::size_t reportSize, const OrderReport& report, const QString& path,
                                QString* error);

// Writes `chart` to `path`, SVG or PNG after the name's extension (ChartFileFormatOf). `chartSize`
// is sizeof(DropChart) of the caller, which must match the module's. False, with the reason in
// `error`, when the file is not written; a failed write leaves no file.
using DropChartEntry = bool (*)(std::size_t chartSize, const DropChart& chart, const QString& path,
                                QString* error);
