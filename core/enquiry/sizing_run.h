#pragma once
// "Suggest Filter" on a request: the pressure-limit dialog's checks on the given limits, then the
// suggestion with the options answering its questions, and the record it sized with what the
// reports show beside it.

#include "core/engine/filter_application.h"
#include "core/engine/pressure_drop.h"
#include "core/engine/size_comparison.h"
#include "core/enquiry/size_request.h"
#include "core/units.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>

// Numbers are read and written with a full stop whatever the regional settings, so that a script
// gets the same texts on every machine.
constexpr QChar Separator = u'.';

enum class Status { Ok, NoFilter, Refused, Rejected };

// What a sizing run adds to the record it sized: the reports read the conditions, limits, option
// texts, sizes and drops from the record (Sized) and the unit system from the application sized.
// A member added here is reset in Size's ClearAllButRecord (sizing_run.cpp) too.
struct SizeResult {
  Status State = Status::Rejected;
  QStringList Errors;         // rejected input, in the order the window shows them
  QStringList Messages;       // limit advisories, then what the window shows after the search
  QVector<DropResult> Sizes;  // sizes 1 to 6, in a report only
  bool OrderAllowed = false;
  QString ConnectionSizeText;  // the connection-size dialog's item taken; empty for none
  // The application's record as the suggestion left it (not rejected): the reports, the order
  // form and the chart show it.
  SeriesRecord Sized;
  // Every size side by side, and what would fit when none does: in a report. A batch row holds
  // only the first alternative, when no size is suitable.
  SizeComparison Comparison;

  [[nodiscard]] Series TheSeries() const {
    return std::holds_alternative<THPFilter>(Sized) ? Series::HighPressure : Series::ReturnLine;
  }
  [[nodiscard]] const TSelectionRecord& Record() const {
    return std::visit([](const auto& record) -> const TSelectionRecord& { return record; }, Sized);
  }
  // The part and element numbers of the chosen size; empty when no size is chosen.
  [[nodiscard]] CodeText PartNumber() const;
  [[nodiscard]] CodeText ElementNumber() const;
};

// `result` as a fresh one, its lists keeping their storage.
void Clear(SizeResult& result);
void Reject(SizeResult& result, const QStringList& errors);
void Reject(SizeResult& result, const QString& error);

// What a result is for: the reports show every size; a batch row needs the outcome only.
enum class SizeDetail { Report, Row };

// Runs the request into `result`, which a batch passes again for every row, so that its lists
// keep their storage.
void Size(const Request& request, SizeResult& result, SizeDetail detail = SizeDetail::Report);
