#pragma once
// Oils and their viscosity: the brand lists of the oil dialog, the grade each entry stands for,
// and the viscosity-temperature chart (one straight line per ISO grade).

#include "core/units.h"

#include <QStringList>

#include <array>
#include <optional>

struct GradeLine {
  qint32 Grade;
  double Slope;
  qint32 Intercept;
};

extern const std::array<GradeLine, 15> GradeLineTable;

// Kinematic viscosity in whole cSt (rounded half to even, never below 0) of an oil of the given
// ISO grade at a temperature in the user's unit. Grades above the table's last row use its last
// row; a result beyond the 32-bit range is clamped to the largest 32-bit value. Below about
// -103 degrees Celsius the chart's temperature axis has no point; such temperatures read as the
// chart's lowest point (which gives the clamped maximum for every grade).
[[nodiscard]] qint32 Viscosity(qint32 grade, qint32 temperature, UnitSystem units);

enum class OilBrand { ISO, Ampol, BP, Castrol, Mobil, Shell };
inline constexpr std::array<OilBrand, 6> AllOilBrands{OilBrand::ISO,     OilBrand::Ampol, OilBrand::BP,
                                                      OilBrand::Castrol, OilBrand::Mobil, OilBrand::Shell};

// The ISO list's text of a grade: "ISO", a blank and the grade right-aligned in three places
// ("ISO  46", "ISO 320", "ISO 1000").
[[nodiscard]] QString IsoGradeText(qint32 grade);
// The entries of a brand's list, exact texts, in the order shown.
[[nodiscard]] const QStringList& OilList(OilBrand brand);
// The brand whose list starts with this letter (I, A, B, C, M, S); nullopt for any other.
[[nodiscard]] std::optional<OilBrand> BrandForLetter(QChar letter);
// The ISO grade an entry text stands for, by the oil dialog's rule ("Mobil DTE 15M" gives 48,
// "Castrol Hyspin VSH 3000" gives 68). The number read is the run of digits the rule leaves at
// the front of the text; a text without one gives 0.
[[nodiscard]] qint32 GradeOfEntry(const QString& entry);
// The list entry matching a typed text, ignoring case and runs of blanks ("shell tellus t 46"
// finds "Shell Tellus T  46"); nullopt when none matches.
[[nodiscard]] std::optional<QString> FindOilEntry(const QString& text);
