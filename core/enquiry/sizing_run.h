#pragma once
// "Suggest Filter" on a request: the pressure-limit dialog's checks on the given limits, then the
// suggestion with the options answering its questions, and everything the reports show of the
// outcome.

#include "enquiry/size_request.h"
#include "engine/pressure_drop.h"
#include "engine/size_comparison.h"
#include "units.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>

// Numbers are read and written with a full stop whatever the regional settings, so that a script
// gets the same texts on every machine.
constexpr QChar Separator = u'.';

enum class Status { Ok, NoFilter, Refused, Rejected };

struct SizeResult {
  Status State = Status::Rejected;
  QStringList Errors;    // rejected input, in the order the window shows them
  QStringList Messages;  // limit advisories, then what the window shows after the search
  Series TheSeries = Series::HighPressure;
  UnitSystem Units = UnitSystem::Metric;
  bool OilMode = false;
  QString Oil;
  qint32 Grade = 0, HotTemp = 0, ColdTemp = 0, HotViscosity = 0, ColdViscosity = 0, FlowRate = 0;
  double HotLimit = 0, ColdLimit = 0;  // bar
  QVector<DropResult> Sizes;           // sizes 1 to 6, in a report only
  int Recommended = 0;
  int Chosen = 0;
  CodeText PartNumber, ElementNumber;
  double OperatingDrop = 0, StartUpDrop = 0;  // bar
  bool OrderAllowed = false;
  QString MediaText, SealText, ConnectionText, ValveText, FeatureText, IndicatorText, ConnectionSizeText;
  // The application's record as the suggestion left it: the order form and the chart show it.
  SeriesRecord Sized;
  // Every size side by side, and what would fit when none does: in a report. A batch row holds
  // only the first alternative, when no size is suitable.
  SizeComparison Comparison;
};

SizeResult Rejection(const QStringList& errors);
// The same in place: `result` as a fresh one, its lists keeping their storage.
void Clear(SizeResult& result);
void Reject(SizeResult& result, const QStringList& errors);
void Reject(SizeResult& result, const QString& error);

// What a result is for: the reports show every size and the option texts; a batch row needs the
// outcome only (status, messages, sizes, part numbers, viscosities and drops).
enum class SizeDetail { Report, Row };

// Runs the request into `result`, which a batch passes again for every row, so that its lists
// keep their storage.
void Size(const Request& request, SizeResult& result, SizeDetail detail = SizeDetail::Report);
