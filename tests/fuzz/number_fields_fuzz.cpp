// The number texts of the spin and pressure-limit fields: ParseInteger and ParseDecimal, the spin
// step and the OK checks of the limit dialogs, and the number formats that write the texts back.
// Input: one byte of choices (bit 0: decimal comma, bit 1: US customary units, bit 2: return
// line, bit 3: spin down), then the texts of the hot and the cold field as UTF-8, split at the
// first tab.
//
// Properties: each parser accepts exactly its documented grammar and reads the value a C library
// reads from it; a stepped limit text reads back within 0 and the upper bound; limits accepted by
// OK are above 0, within 10 bar and hot not above cold; a shown number reads back.

#include "core/conditions/pressure_limits.h"
#include "core/number_format.h"

#include "tests/fuzz/fuzz_support.h"

#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Optional leading blanks, an optional sign, then ASCII digits only, within the 32-bit range.
std::optional<int> ExpectedInteger(const QString& text) {
  // Anchored at the very end: "$" alone would also match before a final line end.
  static const QRegularExpression grammar(
      QRegularExpression::anchoredPattern(QStringLiteral(" *([+-]?)([0-9]+)")));
  const QRegularExpressionMatch match = grammar.match(text);
  if (!match.hasMatch()) return std::nullopt;
  QString digits = match.captured(2);
  while (digits.size() > 1 && digits.startsWith(u'0')) digits.remove(0, 1);
  if (digits.size() > 10) return std::nullopt;
  const qint64 value = (match.captured(1) == u"-" ? -1 : 1) * digits.toLongLong();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

// Surrounding white space, an optional sign, digits with at most one separator (at least one
// digit), an optional exponent with at least one digit.
QRegularExpression DecimalPattern(QChar separator) {
  const QString s = QRegularExpression::escape(QString(separator));
  return QRegularExpression(QRegularExpression::anchoredPattern(
      QStringLiteral("[+-]?([0-9]+(%1[0-9]*)?|%1[0-9]+)([eE][+-]?[0-9]+)?").arg(s)));
}

bool DecimalGrammar(const QString& text, QChar separator) {
  static const QRegularExpression point = DecimalPattern(u'.');
  static const QRegularExpression comma = DecimalPattern(u',');
  return (separator == u',' ? comma : point).match(text.trimmed()).hasMatch();
}

void CheckInteger(const QString& text) {
  const std::optional<int> read = ParseInteger(text);
  const std::optional<int> expected = ExpectedInteger(text);
  Require(read == expected, "ParseInteger reads exactly its grammar", Shown(text));
  if (read) Require(ParseInteger(QString::number(*read)) == read, "a written whole number reads back");
}

void CheckDecimal(const QString& text, QChar separator) {
  const std::optional<double> read = ParseDecimal(text, separator);
  const bool grammar = DecimalGrammar(text, separator);
  if (read) {
    Require(grammar, "ParseDecimal accepts only its grammar", Shown(text));
    Require(std::isfinite(*read), "ParseDecimal gives finite values", Shown(text));
  }
  if (grammar) {
    // strtod in the C locale reads a full stop; the text is plain ASCII here.
    const QByteArray plain = text.trimmed().replace(separator, u'.').toLatin1();
    errno = 0;
    const double reference = std::strtod(plain.constData(), nullptr);
    const bool ordinary = errno == 0 && std::isfinite(reference);
    if (ordinary) Require(read == reference, "ParseDecimal reads what strtod reads", Shown(text));
    if (!std::isfinite(reference)) Require(!read, "an overflowing number is refused", Shown(text));
  }
  if (read && std::abs(*read) < 1e308) {
    // The shown formats keep 15 significant digits: the general one reads back that close.
    const QString shown = FormatGeneral(*read, separator);
    const std::optional<double> again = ParseDecimal(shown, separator);
    Require(again.has_value(), "a number in the general format reads back", Shown(shown));
    Require(std::abs(*again - *read) <= 1e-14 * std::abs(*read), "the general format keeps 15 digits",
            Shown(text) + u' ' + Shown(shown));
    (void)FormatFixed(*read, 7, 4, separator);
    (void)FormatPrintf(*read, 8, 4, separator);
  }
}

void CheckSpin(const QString& text, bool up, UnitSystem units, QChar separator) {
  const std::optional<QString> stepped = SteppedLimitText(text, up, units, separator);
  Require(stepped.has_value() == ParseDecimal(text, separator).has_value(),
          "a spin step refuses exactly the texts that are no number", Shown(text));
  if (!stepped) return;
  const std::optional<double> value = ParseDecimal(*stepped, separator);
  Require(value.has_value(), "a stepped text reads back", Shown(*stepped));
  const double bound = ToDisplayPressure(LimitUpperBound, units);
  Require(*value >= 0 && *value <= bound, "a stepped value stays within 0 and the upper bound",
          Shown(text) + u' ' + Shown(*stepped));
  const qsizetype at = stepped->indexOf(separator);
  Require(at >= 0 && at == stepped->size() - 2, "a stepped text has one decimal", Shown(*stepped));
}

void CheckLimitsOk(Series series, const QString& hot, const QString& cold, UnitSystem units,
                   QChar separator) {
  const PressureLimits before = StandardLimits(series);
  const LimitsCheck check = CheckLimits(series, hot, cold, before, units, separator);
  const QString shown = Shown(hot) + u' ' + Shown(cold);
  if (check.Outcome == LimitsOutcome::StayOpen) {
    Require(!check.Messages.isEmpty() && check.Messages.last().Kind != MessageKind::Information,
            "a dialog that stays open says why", shown);
  } else {
    const PressureLimits& l = check.Limits;
    Require(l.HotLimit > 0 && l.ColdLimit > 0, "accepted limits are above 0", shown);
    Require(l.HotLimit <= LimitUpperBound && l.ColdLimit <= LimitUpperBound,
            "accepted limits are within 10 bar", shown);
    Require(l.HotLimit <= l.ColdLimit, "an accepted hot limit is not above the cold one", shown);
    Require((check.Outcome == LimitsOutcome::All) ==
                (l.HotLimit == before.HotLimit && l.ColdLimit == before.ColdLimit),
            "All means exactly the standard limits", shown);
  }
  for (const Message& message : check.Messages) {
    if (message.Kind == MessageKind::Error)
      Require(!ParseDecimal(hot, separator) || !ParseDecimal(cold, separator),
              "a conversion error names a text that is no number", shown);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t choices = data[0];
  const QChar separator = (choices & 1) ? u',' : u'.';
  const UnitSystem units = (choices & 2) ? UnitSystem::UsCustomary : UnitSystem::Metric;
  const Series series = (choices & 4) ? Series::ReturnLine : Series::HighPressure;
  const bool up = !(choices & 8);

  const QString text = InputText(data + 1, size - 1);
  const qsizetype tab = text.indexOf(u'\t');
  const QString hot = tab < 0 ? text : text.left(tab);
  const QString cold = tab < 0 ? QString() : text.mid(tab + 1);

  for (const QString& field : {hot, cold}) {
    CheckInteger(field);
    CheckDecimal(field, separator);
    CheckSpin(field, up, units, separator);
  }
  CheckLimitsOk(series, hot, cold, units, separator);
  return 0;
}
