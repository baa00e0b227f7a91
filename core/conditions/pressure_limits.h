#pragma once
// Permitted pressure drops of a series at the hot (operating) and cold (start-up) viscosity:
// the standard values, and the rules of the pressure-limit dialogs (checks on OK, spin step,
// key filter). Limits are kept in bar; the dialogs show them in the user's unit.

#include "core/engine/message.h"
#include "core/engine/selection_record.h"
#include "core/text_language.h"
#include "core/units.h"

#include <QVector>

#include <optional>

struct PressureLimits {
  double HotLimit = 0;   // bar
  double ColdLimit = 0;  // bar
  friend bool operator==(const PressureLimits&, const PressureLimits&) = default;
};

// 1.0/4.0 bar for high pressure, 0.5/1.0 bar for return line.
[[nodiscard]] PressureLimits StandardLimits(Series series);
inline constexpr double LimitUpperBound = 10.0;  // bar, both series

// Text of an entry field for a limit in bar: user's unit, fixed, one decimal, at most four
// significant digits ("1.0", "14.5", "145.0").
[[nodiscard]] QString LimitFieldText(double bar, UnitSystem units, QChar decimalSeparator);

// One press of a spin button on a field text: +/- PressureStep, kept within 0 and the upper bound
// shown in the user's unit. nullopt when the text is not a number.
[[nodiscard]] std::optional<QString> SteppedLimitText(const QString& fieldText, bool up, UnitSystem units,
                                                      QChar decimalSeparator);

// The key filter of the entry fields: digits, the decimal separator and control characters other
// than carriage return; digits and separators only while the field holds at most 7 characters.
[[nodiscard]] bool LimitKeyAccepted(QChar ch, int currentLength, QChar decimalSeparator);

enum class LimitsOutcome {
  StayOpen,  // a check failed: the dialog stays open
  Ok,        // custom limits accepted
  All,       // the standard limits are in force
};

struct LimitsCheck {
  LimitsOutcome Outcome = LimitsOutcome::StayOpen;
  QVector<Message> Messages;  // in the order they are shown
  // The limits after the check: values converted before a failing check are stored, as OK does.
  PressureLimits Limits;
};

// The OK button's checks on the two field texts, starting from the limits currently held.
// A text that is not a number stops the checks with an Error message naming it. A value of 0
// counts as not entered; a negative one (pasted) "must be greater than zero".
[[nodiscard]] LimitsCheck CheckLimits(Series series, const QString& hotText, const QString& coldText,
                                      const PressureLimits& current, UnitSystem units, QChar decimalSeparator,
                                      TextLanguage language = TextLanguage::Translated);

// "Pressure limits reset to standard levels (as recommended by TRAVEK)"
[[nodiscard]] QString LimitsResetMessage(TextLanguage language = TextLanguage::Translated);
