#pragma once
// One application as a user describes it, of either filter series: the texts of the selection
// window's fields (specify mode, oil, temperatures or viscosities, flow, the option rows), the
// pressure limits in force, the series' option codes, the oil grade, the connection size and the
// order details, with the unit system its numbers are in. The window reads it from its controls,
// the command line builds it from options or a batch row; the suggestion is made from it
// (engine/suggest.h) without changing it.

#include "core/conditions/pressure_limits.h"
#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"
#include "core/units.h"

#include <QString>

#include <type_traits>
#include <variant>

// The window's fields as they stand when "Suggest Filter" is pressed.
struct SuggestInputs {
  bool OilMode = true;  // "Oil" checked; else the viscosities are entered
  QString OilText;
  QString HotTempText, ColdTempText;
  QString HotViscosityText, ColdViscosityText;
  QString FlowText;
  QString MediaText;
  QString SealText;
  QString ConnectionText;
  QString ValveText;    // high pressure
  QString FeatureText;  // return line
  QString IndicatorText;
  PressureLimits Limits;  // of the series' pressure-limit dialog, bar
  friend bool operator==(const SuggestInputs&, const SuggestInputs&) = default;
};

// The record of one series: its option codes and, once sized, the outcome of the last suggestion.
using SeriesRecord = std::variant<THPFilter, TRLFilter>;

struct FilterApplication {
  UnitSystem Units = UnitSystem::Metric;
  SuggestInputs Fields;
  // The series and the choices the fields do not show as numbers: media and micron codes, seal,
  // connection (with its size), valve or features, indicator codes, the oil grade and the order
  // details. Its sizing fields are not read; a suggestion sizes a copy.
  SeriesRecord Choices;

  [[nodiscard]] Series TheSeries() const {
    return std::holds_alternative<THPFilter>(Choices) ? Series::HighPressure : Series::ReturnLine;
  }
  // The part both series' records share.
  [[nodiscard]] const TSelectionRecord& Common() const {
    return std::visit([](const auto& record) -> const TSelectionRecord& { return record; }, Choices);
  }
  [[nodiscard]] TSelectionRecord& Common() {
    return std::visit([](auto& record) -> TSelectionRecord& { return record; }, Choices);
  }
  friend bool operator==(const FilterApplication&, const FilterApplication&) = default;
};

// A field's text as the application keeps it: a text that reads as a whole number (leading blanks,
// zeros or a sign included, as the checks read it) is that number's plain text, so that "0180" and
// "180" are one application; any other text stays as typed, and the checks refuse it alike in
// every program and unit system.
[[nodiscard]] QString NumberFieldText(const QString& text);

// The application without what a suggestion put into its record (sizes, drops, the copied
// conditions and texts): the inputs alone, as a saved application keeps them.
[[nodiscard]] FilterApplication InputsOf(const FilterApplication& application);

// The application with its temperatures and flow in `units` (whole numbers, rounded to nearest by
// the units module's rules); field texts that are no whole number stay as they are. Pressure limits
// are kept in bar in both systems.
[[nodiscard]] FilterApplication ConvertedTo(const FilterApplication& application, UnitSystem units);
