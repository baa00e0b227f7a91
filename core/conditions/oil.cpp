#include "core/conditions/oil.h"

#include "core/kept_text.h"

#include <QVarLengthArray>
#include <QVector>

#include <algorithm>
#include <atomic>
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

qint32 ChartViscosity(const GradeLine& line, int t) {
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

// The chart's values for every grade line and whole degree Celsius in a range wider than the
// checks allow, each worked out when first asked for: the command-line batch asks for the same
// few thousand points again and again, and each costs two long-double exponentials. A slot holds
// the value plus one, 0 while it is not known; a race only works out the same value twice.
constexpr int MemoLowest = -120;
constexpr int MemoHighest = 450;
constexpr int MemoSpan = MemoHighest - MemoLowest + 1;
std::array<std::atomic<qint64>, GradeLineTable.size() * MemoSpan> ViscosityMemo;

}  // namespace

qint32 Viscosity(qint32 grade, qint32 temperature, UnitSystem units) {
  const int t = ToCelsius(temperature, units);
  const GradeLine& line = LineForGrade(grade);
  if (t < MemoLowest || t > MemoHighest) return ChartViscosity(line, t);
  const auto index = static_cast<std::size_t>(&line - GradeLineTable.data()) * MemoSpan +
                     static_cast<std::size_t>(t - MemoLowest);
  std::atomic<qint64>& slot = ViscosityMemo[index];
  qint64 known = slot.load(std::memory_order_relaxed);
  if (known == 0) {
    known = static_cast<qint64>(ChartViscosity(line, t)) + 1;
    slot.store(known, std::memory_order_relaxed);
  }
  return static_cast<qint32>(known - 1);
}

QString IsoGradeText(qint32 grade) {
  return QStringLiteral("ISO %1").arg(grade, 3);
}

const QStringList& OilList(OilBrand brand) {
  // Literal texts: copies of an entry share it without counting references. Product and grade
  // names, not translated: the record, the saved application and the order form keep them.
  // The ISO entries are kept texts, shared alike.
  static const QStringList iso = [] {
    QStringList entries;
    for (const qint32 grade : {22, 32, 46, 68, 100, 150, 220, 320}) entries << Kept(IsoGradeText(grade));
    return entries;
  }();
  static const QStringList ampol{
      QStringLiteral("Ampol Tecomma  22"),         QStringLiteral("Ampol Tecomma  32"),
      QStringLiteral("Ampol Tecomma  46"),         QStringLiteral("Ampol Tecomma  68"),
      QStringLiteral("Ampol Tecomma 100"),         QStringLiteral("Ampol Tecomma 150"),
      QStringLiteral("Ampol Tecomma 220"),         QStringLiteral("Ampol Tecomma 320"),
      QStringLiteral("Ampol Tecomma Special  22"), QStringLiteral("Ampol Tecomma Special  32"),
      QStringLiteral("Ampol Tecomma Special  46"), QStringLiteral("Ampol Tecomma Special  68"),
      QStringLiteral("Ampol Tecomma Special 100")};
  static const QStringList bp{
      QStringLiteral("BP Bartran  22"),  QStringLiteral("BP Bartran  32"), QStringLiteral("BP Bartran  46"),
      QStringLiteral("BP Bartran  68 "), QStringLiteral("BP Bartran 100"), QStringLiteral("BP Bartran 150"),
      QStringLiteral("BP Bartran 220"),  QStringLiteral("BP Bartran 320"), QStringLiteral("BP HZ  32"),
      QStringLiteral("BP HZ  46"),       QStringLiteral("BP HZ  68"),      QStringLiteral("BP HZ 100")};
  static const QStringList castrol{
      QStringLiteral("Castrol Hyspin AWH  22"), QStringLiteral("Castrol Hyspin AWH  32"),
      QStringLiteral("Castrol Hyspin AWH  46"), QStringLiteral("Castrol Hyspin AWH  68"),
      QStringLiteral("Castrol Hyspin AWH 100"), QStringLiteral("Castrol Hyspin AWH 150"),
      QStringLiteral("Castrol Hyspin AWH 220"), QStringLiteral("Castrol Hyspin AWS  22"),
      QStringLiteral("Castrol Hyspin AWS  32"), QStringLiteral("Castrol Hyspin AWS  46"),
      QStringLiteral("Castrol Hyspin AWS  68"), QStringLiteral("Castrol Hyspin AWS 100"),
      QStringLiteral("Castrol Hyspin AWS 150"), QStringLiteral("Castrol Hyspin AWS 220"),
      QStringLiteral("Castrol Hyspin VG  22"),  QStringLiteral("Castrol Hyspin VG  32"),
      QStringLiteral("Castrol Hyspin VG  46"),  QStringLiteral("Castrol Hyspin VG  68"),
      QStringLiteral("Castrol Hyspin VG 100"),  QStringLiteral("Castrol Hyspin VG 150"),
      QStringLiteral("Castrol Hyspin VG 220"),  QStringLiteral("Castrol Hyspin VSH 3000")};
  static const QStringList mobil{
      QStringLiteral("Mobil DTE 13M"), QStringLiteral("Mobil DTE 15M"), QStringLiteral("Mobil DTE 16M"),
      QStringLiteral("Mobil DTE 18M"), QStringLiteral("Mobil DTE 19"),  QStringLiteral("Mobil DTE 24"),
      QStringLiteral("Mobil DTE 25"),  QStringLiteral("Mobil DTE 26"),  QStringLiteral("Mobil DTE 27")};
  static const QStringList shell{QStringLiteral("Shell Tellus  22"),   QStringLiteral("Shell Tellus  32"),
                                 QStringLiteral("Shell Tellus  46"),   QStringLiteral("Shell Tellus  68"),
                                 QStringLiteral("Shell Tellus 100"),   QStringLiteral("Shell Tellus 150"),
                                 QStringLiteral("Shell Tellus 220"),   QStringLiteral("Shell Tellus 320"),
                                 QStringLiteral("Shell Tellus T  46"), QStringLiteral("Shell Tellus T  68"),
                                 QStringLiteral("Shell Tellus T 100")};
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
// QString::simplified() makes it, written into `into`, which holds at least text.size()
// characters; returns the length.
qsizetype Simplify(QStringView text, QChar* into) {
  qsizetype length = 0;
  bool blank = false;
  for (const QChar c : text) {
    if (c.isSpace()) {
      blank = true;
      continue;
    }
    if (blank && length > 0) into[length++] = u' ';
    blank = false;
    into[length++] = c;
  }
  return length;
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

// Every entry of the lists, simplified once, by the length of its simplified text (only texts of
// the same length can be equal but for case).
const QVector<QVector<SimplifiedEntry>>& SimplifiedEntries() {
  static const QVector<QVector<SimplifiedEntry>> entries = [] {
    QVector<QVector<SimplifiedEntry>> byLength;
    for (OilBrand brand : AllOilBrands)
      for (const QString& entry : OilList(brand)) {
        const QString simplified = entry.simplified();
        if (byLength.size() <= simplified.size()) byLength.resize(simplified.size() + 1);
        byLength[simplified.size()].append({simplified, &entry});
      }
    return byLength;
  }();
  return entries;
}

}  // namespace

std::optional<QString> FindOilEntry(const QString& text) {
  // The command-line batch looks oils up for every row: no copies of the entries are made.
  QVarLengthArray<QChar, 128> simplified(text.size());
  const QStringView wanted(simplified.constData(), Simplify(text, simplified.data()));
  const QVector<QVector<SimplifiedEntry>>& entries = SimplifiedEntries();
  if (wanted.isEmpty() || wanted.size() >= entries.size()) return std::nullopt;
  for (const SimplifiedEntry& entry : entries[wanted.size()])
    if (SameButCase(wanted, entry.Simplified)) return *entry.Entry;
  return std::nullopt;
}
