#pragma once
// All six sizes of a series side by side for one application (drops, limits, margins, nominal
// flow, every failing verdict, the numbers of the suitable sizes), and, when no size is suitable,
// what would be (engine/size_alternatives.h); the comparison's texts and tables. The selection
// windows' compare window and the command line's --json and --compare show it; nothing here
// changes the application or the suggestion.

#include "core/conditions/pressure_limits.h"
#include "core/engine/filter_application.h"
#include "core/engine/pressure_drop.h"
#include "core/engine/size_alternatives.h"
#include "core/engine/suggest.h"
#include "core/text_language.h"
#include "core/units.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// A verdict of the model that fails a size, in the order the calculations dialog names them.
enum class SizeFailure { FlowAboveNominal, OperatingAboveLimit, StartUpAboveLimit };

struct ComparedSize {
  int Size = 0;  // 1..6
  DropResult Drops;
  double OperatingDrop = 0, StartUpDrop = 0;  // bar
  double HotLimit = 0, ColdLimit = 0;         // bar
  // What is left of each limit, as a fraction of it: (limit - drop) / limit; below 0 when the
  // drop is above the limit.
  double OperatingMargin = 0, StartUpMargin = 0;
  double NominalFlow = 0;         // in the application's flow unit (l/min or gal/min)
  double FlowShare = 0;           // the flow as a fraction of the nominal flow
  QVector<SizeFailure> Failures;  // every failing verdict; empty for a suitable size
  bool Recommended = false;       // the size the suggestion finds
  // A suitable size's numbers (the connection in the standard size of that filter size).
  QString PartNumber, ElementNumber;
  [[nodiscard]] bool Suitable() const { return Failures.isEmpty(); }
};

struct SizeComparison {
  Series TheSeries = Series::HighPressure;
  UnitSystem Units = UnitSystem::Metric;
  // The suggestion's input checks: when they fail, Sizes is empty and the messages say why.
  SuggestCheck Check;
  QVector<ComparedSize> Sizes;  // sizes 1 to 6
  int Recommended = 0;          // 0: no size is suitable
  qint32 FlowRate = 0;          // user's unit
  // Only when no size is suitable: every alternative, in their order (engine/size_alternatives.h).
  QVector<SizeAlternative> Alternatives;
};

// The comparison for the application as it stands, with its limits in force.
[[nodiscard]] SizeComparison CompareSizes(const FilterApplication& application,
                                          TextLanguage language = TextLanguage::Translated);

// "flow above nominal flow", "operating drop above limit", "start-up drop above limit".
[[nodiscard]] QString FailureText(SizeFailure failure, TextLanguage language = TextLanguage::Translated);
// The plain codes of the JSON report: "flow_too_high", "operating_too_high", "start_up_too_high".
[[nodiscard]] QString FailureCode(SizeFailure failure);
// "media", "limits", "cold_temp", "flow".
[[nodiscard]] QString AlternativeCode(AlternativeKind kind);

// What an alternative changes, in words and the application's units: "Filter media Paper (D)
// 10 micron", "Pressure limits hot 0.5 bar, cold 3.8 bar", "Cold temperature 27 °C",
// "Flow rate 48 l/min".
[[nodiscard]] QString AlternativeChangeText(const SizeAlternative& alternative, UnitSystem units,
                                            QChar decimalSeparator,
                                            TextLanguage language = TextLanguage::Translated);
// "hot limit above the recommendation of 0.5 bar" and the like; empty when within it.
[[nodiscard]] QString AlternativeNote(const SizeAlternative& alternative, Series series, UnitSystem units,
                                      QChar decimalSeparator,
                                      TextLanguage language = TextLanguage::Translated);

// The change and what it gives, in one line: "Filter media Paper (D)  10 micron: LK 070 D10 B/B  M1".
[[nodiscard]] QString AlternativeSummary(const SizeAlternative& alternative, UnitSystem units,
                                         QChar decimalSeparator,
                                         TextLanguage language = TextLanguage::Translated);

// A comparison as text cells: the column captions, then one row per size or alternative.
struct TextTable {
  QStringList Header;
  QVector<QStringList> Rows;
};
// One row per size: size, operating drop, hot limit, operating margin %, start-up drop, cold
// limit, start-up margin %, nominal flow, flow share %, verdict, part number, element number;
// pressures and flows in the application's units.
[[nodiscard]] TextTable SizeTable(const SizeComparison& comparison, QChar decimalSeparator,
                                  TextLanguage language = TextLanguage::Translated);
// One row per alternative: change, size, part number, element number, operating drop, start-up
// drop, note.
[[nodiscard]] TextTable AlternativeTable(const SizeComparison& comparison, QChar decimalSeparator,
                                         TextLanguage language = TextLanguage::Translated);
// Tab-separated lines (for the clipboard), line ends "\n".
[[nodiscard]] QString TabSeparated(const TextTable& table);
// CSV (RFC 4180), UTF-8, line ends "\r\n"; fields quoted where they need it.
[[nodiscard]] QByteArray CsvBytes(const TextTable& table);
