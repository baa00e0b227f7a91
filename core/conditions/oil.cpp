#include "conditions/oil.h"

#include <QVarLengthArray>
#include <QVector>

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
  // Read in place: the leading non-digits are passed over while the rest still sorts after a
  // single blank, and a third character that is not a digit is left out of the number.
  QStringView text = QStringView(entry).left(50);
  const auto sortsAfterBlank = [](QStringView t) {
    return !t.isEmpty() && (t.front() > u' ' || (t.front() == u' ' && t.size() > 1));
  };
  while (sortsAfterBlank(text) && !IsDigit(text.front())) text = text.mid(1);
  const bool skipThird = text.size() >= 3 && !IsDigit(text.at(2));

  // The leading digits as a number, held at the largest 32-bit value when there are too many.
  qint64 number = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (skipThird && i == 2) continue;
    if (!IsDigit(text[i])) break;
    number = std::min<qint64>(number * 10 + (text[i].unicode() - u'0'), std::numeric_limits<qint32>::max());
  }
  qint32 grade = static_cast<qint32>(number);
  if (entry.startsWith(u'C') && grade == 3000) grade = 68;
  if (entry.startsWith(u'M')) grade = MobilGrade(grade);
  return grade;
}

namespace {

// A text with its blanks at both ends removed and every inner run of blanks made one blank, as
// QString::simplified() makes it, written into `into` (no allocation for common lengths).
void Simplify(QStringView text, QVarLengthArray<QChar, 128>& into) {
  into.clear();
  bool blank = false;
  for (const QChar c : text) {
    if (c.isSpace()) {
      blank = true;
      continue;
    }
    if (blank && !into.isEmpty()) into.append(u' ');
    blank = false;
    into.append(c);
  }
}

// Equal but for case, as QString::compare(..., Qt::CaseInsensitive) finds it; plain ASCII is
// compared in place.
bool SameButCase(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  for (qsizetype i = 0; i < a.size(); ++i) {
    const char16_t x = a[i].unicode();
    const char16_t y = b[i].unicode();
    if (x >= 0x80 || y >= 0x80) return a.compare(b, Qt::CaseInsensitive) == 0;
    if (lower(x) != lower(y)) return false;
  }
  return true;
}

struct SimplifiedEntry {
  QString Simplified;
  const QString* Entry;
};

// Every entry of the lists, simplified once.
const QVector<SimplifiedEntry>& SimplifiedEntries() {
  static const QVector<SimplifiedEntry> entries = [] {
    QVector<SimplifiedEntry> all;
    for (OilBrand brand : AllOilBrands)
      for (const QString& entry : OilList(brand)) all.append({entry.simplified(), &entry});
    return all;
  }();
  return entries;
}

}  // namespace

std::optional<QString> FindOilEntry(const QString& text) {
  // The command-line batch looks oils up for every row: no copies of the entries are made.
  QVarLengthArray<QChar, 128> simplified;
  Simplify(text, simplified);
  const QStringView wanted(simplified.constData(), simplified.size());
  if (wanted.isEmpty()) return std::nullopt;
  for (const SimplifiedEntry& entry : SimplifiedEntries())
    if (SameButCase(wanted, entry.Simplified)) return *entry.Entry;
  return std::nullopt;
}
