/*
 * Holds the standard pressure limits of each series and the rules behind their entry fields: field
 * text, spin steps, key filter and the checks made on OK. Field texts are in the user's unit;
 * ReadLimit turns them into bar, and the comparisons in CheckLimits are made in bar. CheckLimits
 * reads the hot field, then the cold one, ends at the first failure, and compares the two with
 * each other and with the standard after both have passed. Nothing is kept between calls, so the
 * caller supplies the limits held so far and takes the result from the returned value.
 */
#include "core/conditions/pressure_limits.h"

#include "core/number_format.h"

#include <cmath>

PressureLimits StandardLimits(Series series) {
  switch (series) {
    case Series::HighPressure:
      return {1.0, 4.0};
    case Series::ReturnLine:
      return {0.5, 1.0};
  }
  // Reached only by a value that is no enumerator; without it the function could end without
  // returning.
  return {1.0, 4.0};
}

QString LimitFieldText(double bar, UnitSystem units, QChar decimalSeparator) {
  return FormatFixed(ToDisplayPressure(bar, units), 4, 1, decimalSeparator);
}

namespace {

// A field text as a number; an exponent that overflows counts as malformed like any other text
// that is not a number.
std::optional<double> ReadField(const QString& text, QChar decimalSeparator) {
  const std::optional<double> value = ParseDecimal(text, decimalSeparator);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<QString> SteppedLimitText(const QString& fieldText, bool up, UnitSystem units,
                                        QChar decimalSeparator) {
  const std::optional<double> shown = ReadField(fieldText, decimalSeparator);
  if (!shown) return std::nullopt;
  // The step is added to the number as shown, in the user's unit, so no rounding from a trip
  // through bar creeps in.
  double value = *shown + (up ? PressureStep(units) : -PressureStep(units));
  const double bound = ToDisplayPressure(LimitUpperBound, units);
  if (value < 0) value = 0;
  // Text beyond the bound is pulled back by the next step: with a bound of 10, stepping up from a
  // pasted 25 gives 10.0.
  if (!(value < bound)) value = bound;
  return FormatFixed(value, 4, 1, decimalSeparator);
}

bool LimitKeyAccepted(QChar ch, int currentLength, QChar decimalSeparator) {
  // The length is the one before the key takes effect: with 7 characters an eighth is accepted,
  // with 8 no more are. Only ASCII digits match.
  if ((ch >= u'0' && ch <= u'9') || ch == decimalSeparator) return currentLength <= 7;
  // Control characters such as backspace pass at any length, otherwise a full field could not be
  // shortened by key.
  return ch.unicode() < 32 && ch != u'\r';
}

namespace {

// The messages are made only when a check speaks, from these source texts.
constexpr const char* Context = "PressureLimits";

struct LimitTexts {
  const char* Missing;
  const char* Negative;
  const char* TooHigh;
  const char* AboveRecommendation;
};

// QT_TRANSLATE_NOOP marks a text for translation and leaves it unchanged; the context it names
// must match Context, under which LanguageText looks the text up later.
constexpr LimitTexts HotTexts{
    QT_TRANSLATE_NOOP("PressureLimits", "\"HOT\" Pressure Drop has not been entered."),
    QT_TRANSLATE_NOOP("PressureLimits", "\"HOT\" Pressure Drop must be greater than zero."),
    QT_TRANSLATE_NOOP("PressureLimits", "\"HOT\" Pressure Drop must not exceed %1."),
    QT_TRANSLATE_NOOP("PressureLimits", "\"HOT\" Pressure Drop exceeds TRAVEK recommendation of %1."),
};

constexpr LimitTexts ColdTexts{
    QT_TRANSLATE_NOOP("PressureLimits", "\"COLD\" Pressure Drop has not been entered."),
    QT_TRANSLATE_NOOP("PressureLimits", "\"COLD\" Pressure Drop must be greater than zero."),
    QT_TRANSLATE_NOOP("PressureLimits", "\"COLD\" Pressure Drop must not exceed %1."),
    QT_TRANSLATE_NOOP("PressureLimits", "\"COLD\" Pressure Drop exceeds TRAVEK recommendation of %1."),
};

const char* HotAboveColdText(Series series) {
  return series == Series::ReturnLine
             ? QT_TRANSLATE_NOOP("PressureLimits", "\"HOT\" Pressure Drop must be less than \"COLD\"")
             : QT_TRANSLATE_NOOP("PressureLimits", "\"HOT\" Pressure Drop must be less than \"COLD\".");
}

// Reads one field into `limit` (bar), stored as soon as it is converted. 0 counts as not entered;
// a negative value (pasted or given on the command line: the key filter refuses "-") is refused
// by name, as it would otherwise pass every check and leave a limit no filter can meet. Returns
// the failing message, if any.
std::optional<Message> ReadLimit(const QString& text, const LimitTexts& texts, double& limit,
                                 UnitSystem units, QChar decimalSeparator, TextLanguage language) {
  const auto warning = [language](const char* source) {
    return Message{MessageKind::Warning, LanguageText(language, Context, source)};
  };
  if (text.isEmpty()) return warning(texts.Missing);
  const std::optional<double> shown = ReadField(text, decimalSeparator);
  if (!shown) return Message{MessageKind::Error, InvalidDecimalMessage(text, language)};
  limit = ToMetricPressure(*shown, units);
  if (limit == 0) return warning(texts.Missing);
  if (limit < 0) return warning(texts.Negative);
  if (limit > LimitUpperBound)
    return Message{MessageKind::Warning, LanguageText(language, Context, texts.TooHigh)
                                             .arg(PressureText(LimitUpperBound, units, decimalSeparator))};
  return std::nullopt;
}

}  // namespace

LimitsCheck CheckLimits(Series series, const QString& hotText, const QString& coldText,
                        const PressureLimits& current, UnitSystem units, QChar decimalSeparator,
                        TextLanguage language) {
  const auto text = [language](const char* source) { return LanguageText(language, Context, source); };
  LimitsCheck check;
  // Starting from the held limits keeps a value for each field that is not reached or is no
  // number.
  check.Limits = current;

  if (auto failure = ReadLimit(hotText, HotTexts, check.Limits.HotLimit, units, decimalSeparator, language)) {
    check.Messages.push_back(*failure);
    return check;
  }
  if (auto failure =
          ReadLimit(coldText, ColdTexts, check.Limits.ColdLimit, units, decimalSeparator, language)) {
    check.Messages.push_back(*failure);
    return check;
  }

  const PressureLimits standard = StandardLimits(series);
  // Equal limits pass, so 1.0 and 1.0 bar go on to the comparison with the standard.
  if (check.Limits.HotLimit > check.Limits.ColdLimit) {
    check.Messages.push_back({MessageKind::Warning, text(HotAboveColdText(series))});
    return check;
  }
  // Exceeding the standard informs but does not refuse: 1.5 and 5.0 bar for high pressure give two
  // messages and the outcome Ok.
  if (check.Limits.HotLimit > standard.HotLimit)
    check.Messages.push_back(
        {MessageKind::Information,
         text(HotTexts.AboveRecommendation).arg(PressureText(standard.HotLimit, units, decimalSeparator))});
  if (check.Limits.ColdLimit > standard.ColdLimit)
    check.Messages.push_back(
        {MessageKind::Information,
         text(ColdTexts.AboveRecommendation).arg(PressureText(standard.ColdLimit, units, decimalSeparator))});

  if (check.Limits.HotLimit == standard.HotLimit && check.Limits.ColdLimit == standard.ColdLimit) {
    check.Messages.push_back({MessageKind::Information, LimitsResetMessage(language)});
    check.Outcome = LimitsOutcome::All;
  } else {
    check.Outcome = LimitsOutcome::Ok;
  }
  return check;
}

QString LimitsResetMessage(TextLanguage language) {
  return LanguageText(
      language, Context,
      QT_TRANSLATE_NOOP("PressureLimits",
                        "Pressure limits reset to standard levels (as recommended by TRAVEK)"));
}
