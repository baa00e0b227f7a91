#pragma once
// The parts both order forms share: the rows of text from the title down to the version line, the
// pressure-drop lines measured against the maker's recommendation and the clearance line. A series
// passes what differs (title, recommended drops, its option rows, its clearance) as data.

#include "core/orderform/report.h"

#include <QString>

#include <array>
#include <optional>

struct TSelectionRecord;

// The maker's recommended maximum pressure drops of a series, bar.
struct RecommendedDrops {
  double StartUp;    // cold
  double Operating;  // hot
};

inline constexpr RecommendedDrops HighPressureRecommendation{4.0, 1.0};
inline constexpr RecommendedDrops ReturnLineRecommendation{1.0, 0.5};

// A label and its value on one row.
struct ReportRow {
  QString Label;
  QString Value;
};

// What a series adds to the shared rows.
struct ReportSeriesText {
  QString Title;
  // The "Filter Size" value, present only when the chosen size is not the recommended one.
  std::optional<QString> FilterSize;
  // The four rows under "Filter Options".
  std::array<ReportRow, 4> Options;
  RecommendedDrops Recommendation{};
  // The clearance line without its number and unit.
  QString ClearanceCaption;
  // The clearance of the size in millimetres and its significant digits; none outside sizes 1..6.
  std::optional<double> ClearanceMillimetres;
  int ClearanceDigits = 3;
};

// Which of the two pressure-drop lines: the start-up (cold) line pads its number to four
// characters in every text, the operating (hot) line to three in its over/under texts.
enum class DropLine { StartUp, Operating };

// 100 x bar / base, rounded to the nearest whole number, halves to even (112.5 gives 112).
[[nodiscard]] int PercentOfRecommendation(double bar, double base);

// A permitted drop against the recommendation: "4.5 bar      12% over Travek recommendation".
[[nodiscard]] QString PermittedDropText(double bar, double base, DropLine line, UnitSystem units,
                                        QChar decimalSeparator);

// An expected drop: "3.80 bar      95% of Travek recommendation" above 94%, otherwise only the
// number and the unit.
[[nodiscard]] QString ExpectedDropText(double bar, double base, UnitSystem units, QChar decimalSeparator);

// The caption, the clearance in the display length unit (general format, `digits` significant
// digits) and "mm" or " inches".
[[nodiscard]] QString ClearanceText(const QString& caption, std::optional<double> millimetres, int digits,
                                    UnitSystem units, QChar decimalSeparator);

// Clears the items of the report and adds every text row of the page from the record.
// report.Units and report.DecimalSeparator must be set.
void AddReportText(OrderReport& report, const TSelectionRecord& record, const ReportSeriesText& series,
                   const QString& partNumber, const QString& elementNumber, const QString& date);

// A label at an offset from its picture's top left corner, with value 0 and no text.
[[nodiscard]] DimensionLabel EmptyLabel(int pictureX, int pictureY, int offsetX, int offsetY);
