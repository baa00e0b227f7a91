#include "conditions/oil.h"

#include <algorithm>
#include <cmath>
#include <limits>

const std::array<GradeLine, 15> GradeLineTable{{
    {7, -0.76385, 108},
    {10, -0.77739, 120},
    {15, -0.7935, 135},
    {22, -0.78243, 146},
    {32, -0.77678, 155},
    {46, -0.77026, 163},
    {68, -0.75699, 171},
    {100, -0.74039, 178},
    {150, -0.70216, 181},
    {220, -0.70253, 188},
    {320, -0.68269, 192},
    {460, -0.67149, 197},
    {680, -0.66294, 201},
    {1000, -0.65093, 205},
    {1500, -0.64601, 210},
}};

namespace {

const GradeLine& LineForGrade(qint32 grade) {
  for (const GradeLine& line : GradeLineTable)
    if (line.Grade >= grade) return line;
  return GradeLineTable.back();
}

}  // namespace

qint32 Viscosity(qint32 grade, qint32 temperature, UnitSystem units) {
  const int t = ToCelsius(temperature, units);
  const GradeLine& line = LineForGrade(grade);

  // The chart's temperature axis is the parabola u -> t; below its vertex (about -103 degrees
  // Celsius) the square root has no real value and the vertex, the chart's lowest point, is used.
  const double radicand = std::max(0.0, 360000.0 + 4320.0 * (static_cast<double>(t) + 20.0));
  const double u = (std::sqrt(radicand) - 600.0) / 2.0;
  const double w = line.Slope * u + line.Intercept;

  const long double v = 2.0L * std::exp(std::exp(static_cast<long double>(w) / 79.0L)) - 2.5L;
  if (!(v < static_cast<long double>(std::numeric_limits<qint32>::max())))
    return std::numeric_limits<qint32>::max();
  const long double rounded = std::nearbyint(v);  // the default rounding mode: half to even
  if (rounded <= 0.0L) return 0;
  return static_cast<qint32>(rounded);
}

const QStringList& OilList(OilBrand brand) {
  static const QStringList iso{"ISO  22", "ISO  32", "ISO  46", "ISO  68",
                               "ISO 100", "ISO 150", "ISO 220", "ISO 320"};
  static const QStringList ampol{
      "Ampol Tecomma  22",         "Ampol Tecomma  32",         "Ampol Tecomma  46",
      "Ampol Tecomma  68",         "Ampol Tecomma 100",         "Ampol Tecomma 150",
      "Ampol Tecomma 220",         "Ampol Tecomma 320",         "Ampol Tecomma Special  22",
      "Ampol Tecomma Special  32", "Ampol Tecomma Special  46", "Ampol Tecomma Special  68",
      "Ampol Tecomma Special 100"};
  static const QStringList bp{"BP Bartran  22", "BP Bartran  32", "BP Bartran  46", "BP Bartran  68 ",
                              "BP Bartran 100", "BP Bartran 150", "BP Bartran 220", "BP Bartran 320",
                              "BP HZ  32",      "BP HZ  46",      "BP HZ  68",      "BP HZ 100"};
  static const QStringList castrol{
      "Castrol Hyspin AWH  22", "Castrol Hyspin AWH  32", "Castrol Hyspin AWH  46", "Castrol Hyspin AWH  68",
      "Castrol Hyspin AWH 100", "Castrol Hyspin AWH 150", "Castrol Hyspin AWH 220", "Castrol Hyspin AWS  22",
      "Castrol Hyspin AWS  32", "Castrol Hyspin AWS  46", "Castrol Hyspin AWS  68", "Castrol Hyspin AWS 100",
      "Castrol Hyspin AWS 150", "Castrol Hyspin AWS 220", "Castrol Hyspin VG  22",  "Castrol Hyspin VG  32",
      "Castrol Hyspin VG  46",  "Castrol Hyspin VG  68",  "Castrol Hyspin VG 100",  "Castrol Hyspin VG 150",
      "Castrol Hyspin VG 220",  "Castrol Hyspin VSH 3000"};
  static const QStringList mobil{"Mobil DTE 13M", "Mobil DTE 15M", "Mobil DTE 16M",
                                 "Mobil DTE 18M", "Mobil DTE 19",  "Mobil DTE 24",
                                 "Mobil DTE 25",  "Mobil DTE 26",  "Mobil DTE 27"};
  static const QStringList shell{"Shell Tellus  22",   "Shell Tellus  32",  "Shell Tellus  46",
                                 "Shell Tellus  68",   "Shell Tellus 100",  "Shell Tellus 150",
                                 "Shell Tellus 220",   "Shell Tellus 320",  "Shell Tellus T  46",
                                 "Shell Tellus T  68", "Shell Tellus T 100"};
  switch (brand) {
    case OilBrand::ISO:
      return iso;
    case OilBrand::Ampol:
      return ampol;
    case OilBrand::BP:
      return bp;
    case OilBrand::Castrol:
      return castrol;
    case OilBrand::Mobil:
      return mobil;
    case OilBrand::Shell:
      return shell;
  }
  return iso;
}

std::optional<OilBrand> BrandForLetter(QChar letter) {
  switch (letter.unicode()) {
    case u'I':
      return OilBrand::ISO;
    case u'A':
      return OilBrand::Ampol;
    case u'B':
      return OilBrand::BP;
    case u'C':
      return OilBrand::Castrol;
    case u'M':
      return OilBrand::Mobil;
    case u'S':
      return OilBrand::Shell;
    default:
      return std::nullopt;
  }
}

namespace {

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// The leading decimal digits of a text as a number, held at the largest 32-bit value when
// there are too many; 0 when the text does not start with a digit.
qint32 LeadingNumber(const QString& text) {
  qint64 value = 0;
  for (QChar c : text) {
    if (!IsDigit(c)) break;
    value = std::min<qint64>(value * 10 + (c.unicode() - u'0'), std::numeric_limits<qint32>::max());
  }
  return static_cast<qint32>(value);
}

qint32 MobilGrade(qint32 number) {
  switch (number) {
    case 13:
    case 24:
      return 32;
    case 15:
    case 25:
      return 48;
    case 16:
    case 26:
      return 68;
    case 18:
    case 27:
      return 100;
    case 19:
      return 150;
    default:
      return number;
  }
}

}  // namespace

qint32 GradeOfEntry(const QString& entry) {
  QString text = entry.left(50);
  const QString blank(u' ');
  while (text > blank && !IsDigit(text.front())) text.remove(0, 1);
  if (text.size() >= 3 && !IsDigit(text.at(2))) text.remove(2, 1);

  qint32 grade = LeadingNumber(text);
  if (entry.startsWith(u'C') && grade == 3000) grade = 68;
  if (entry.startsWith(u'M')) grade = MobilGrade(grade);
  return grade;
}

std::optional<QString> FindOilEntry(const QString& text) {
  const QString wanted = text.simplified();
  if (wanted.isEmpty()) return std::nullopt;
  for (OilBrand brand : AllOilBrands)
    for (const QString& entry : OilList(brand))
      if (entry.simplified().compare(wanted, Qt::CaseInsensitive) == 0) return entry;
  return std::nullopt;
}
