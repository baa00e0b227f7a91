#pragma once
// The entry of the order form module (tarnwick-order-form): the PDF writer of render/ with the
// QGuiApplication it needs. tarnwick-size loads it only for an order form, so that plain sizing
// does not load QtGui and its many libraries at every start.

#include "orderform/report.h"

#include <QString>

inline constexpr char OrderFormModuleName[] = "tarnwick-order-form";
inline constexpr char OrderFormEntryName[] = "TarnwickWriteOrderFormPdf";

// Writes `report` to `path` as a one-page PDF. `reportSize` is sizeof(OrderReport) of the caller,
// which must match the module's. False, with the reason in `error`, when the file is not written.
using OrderFormEntry = bool (*)(std::size_t reportSize, const OrderReport& report, const QString& path,
                                QString* error);
