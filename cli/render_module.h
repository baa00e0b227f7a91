#pragma once
// The entries of tarnwick-size's render module (tarnwick-size-render): the painting of render/, the
// order form PDF and the pressure-drop chart file made in memory, with the QGuiApplication they
// need. The program writes the files itself, once everything it was asked for has been made.
// tarnwick-size loads the module only for --order-form or --chart, so that plain sizing does not
// load QtGui and its many libraries at every start.
//
// The structs cross from the program into the module by reference; each entry first checks the
// caller's sizeof against its own and refuses a module built from other sources.

#include "core/engine/drop_chart.h"
#include "core/orderform/report.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

inline constexpr char RenderModuleName[] = "tarnwick-size-render";
inline constexpr char OrderFormEntryName[] = "TarnwickMakeOrderFormPdf";
inline constexpr char DropChartEntryName[] = "TarnwickMakeDropChart";
inline constexpr char ReportPagesEntryName[] = "TarnwickMakeReportPagesPdf";
inline constexpr char StartApplicationEntryName[] = "TarnwickStartApplication";

// Makes `report` a one-page PDF in `pdf`. `reportSize` is sizeof(OrderReport) of the caller, which
// must match the module's. False, with the reason in `error`, when it cannot be made.
using OrderFormEntry = bool (*)(std::size_t reportSize, const OrderReport& report, QByteArray* pdf,
                                QString* error);

// Makes the `count` pages at `pages` one PDF in `pdf` (a project's summary and order forms), each
// page as the one-page PDF draws it. `reportSize` as above.
using ReportPagesEntry = bool (*)(std::size_t reportSize, const OrderReport* pages, std::size_t count,
                                  QByteArray* pdf, QString* error);

// Makes the file of `chart` in `format` in `bytes`. `chartSize` is sizeof(DropChart) of the caller,
// which must match the module's. False, with the reason in `error`, when it cannot be made.
using DropChartEntry = bool (*)(std::size_t chartSize, const DropChart& chart, ChartFileFormat format,
                                QByteArray* bytes, QString* error);

// Starts the module's QGuiApplication now, rather than with the first file. A translated run
// needs an application before its first text, and a later order form or chart needs that one to
// be a QGuiApplication. False, with the reason in `error`, when it cannot be started.
using StartApplicationEntry = bool (*)(QString* error);
