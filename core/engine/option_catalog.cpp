/*
 * Holds the texts and codes offered for both filter series as fixed tables and answers lookups on
 * them. Order carries meaning: a media code, micron code or filter size is a table position plus
 * one, while combo, indicator and leakage items count from zero, so parallel tables have to change
 * together. Small accessors pick the table of a series, and the range-checked lookups turn an
 * outside index into an empty text, a blank, false or nullopt. The indicator and feature field
 * lists are composed by running the choosers of option_choices over these tables, which the
 * choosers themselves read.
 */
#include "core/engine/option_catalog.h"

#include "core/engine/option_choices.h"

#include <QCoreApplication>

#include <array>

namespace {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. QT_TRANSLATE_NOOP just marks the literal for the translation tools and leaves it
// unchanged, so the stored text stays the source text.
const QVector<ComboItem>& HpConnections() {
  static const QVector<ComboItem> items{
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "BSP")), u'B'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "NPT")), u'N'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "SAE O-Ring thread")), u'U'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "SAE flange (3000 psi)")), u'F'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "SAE flange (6000 psi)")), u'G'},
  };
  return items;
}

// The letters are read per series: F is the single SAE flange here, but the 3000 psi flange in the
// high-pressure list, and G does not occur.
const QVector<ComboItem>& RlConnections() {
  static const QVector<ComboItem> items{
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "BSP")), u'B'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "NPT")), u'N'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "SAE O-Ring thread")), u'U'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "SAE flange")), u'F'},
  };
  return items;
}

// The order is tied to hpAvailability, whose rows follow these items one for one. An item added or
// moved here needs the same change there.
const QStringList& HpMedia() {
  static const QStringList items{
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Stainless fiber (&A)")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Stainless mesh &(B)")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Poylester fiber (&C)")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Paper (&D)")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Inorganic fiber (&E)")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Inorganic fiber (&F)")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Inorganic fiber (&G)")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Inorganic fiber (&H)")),
  };
  return items;
}

// Pairs with rlAvailability row for row. A media code means something only together with its
// series: "Paper (&D)" is code 3 here and code 4 in the high-pressure list.
const QStringList& RlMedia() {
  static const QStringList items{
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Stainless fiber (&A)")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Stainless mesh (&B)")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Paper (&D)")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Inorganic fiber (&E)")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Inorganic fiber (&G)")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Paper (&N)")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Stainless mesh (&S) ")),
  };
  return items;
}

const QStringList& HpMicrons() {
  static const QStringList items{
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "&3 micron")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "&5 micron")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "&10 micron")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "&20 micron")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "&25 micron")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "&40 micron")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "&60 micron")),
  };
  return items;
}

// Built by appending to the high-pressure list, so codes 1 to 7 mean the same rating in both
// series and code 8 is the extra 100 micron. The masks and suffixes below rely on that shared
// numbering.
const QStringList& RlMicrons() {
  static const QStringList items =
      HpMicrons() + QStringList{QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "&100 micron"))};
  return items;
}

// By MicronCode - 1; the high-pressure series offers the first seven.
constexpr std::array<const char*, 8> micronSuffixes{"  3 micron",  "  5 micron",  "  10 micron",
                                                    "  20 micron", "  25 micron", "  40 micron",
                                                    "  60 micron", " 100 micron"};

// One row per media (MediaCode 1..), one column per micron rating (MicronCode 1..).
constexpr int fineFibers = 0b0001111;  // 3, 5, 10, 20
// Bit 0, the rightmost, stands for MicronCode 1, so the digits read from right to left: bits 4 to
// 6 are codes 5 to 7.
constexpr int meshes = 0b1110000;      // 25, 40, 60
constexpr int paper = 0b0001100;       // 10, 20
// Row 4, "Paper (&D)", holds the paper mask, so that media comes in codes 3 and 4, which are 10
// and 20 micron.
constexpr std::array<int, 8> hpAvailability{fineFibers, meshes,     fineFibers, paper,
                                            fineFibers, fineFibers, fineFibers, fineFibers};
constexpr int rlMeshes = 0b11110000;  // 25, 40, 60, 100
// The two mesh rows, codes 2 and 7, use the wider mask because this series also has the 100 micron
// rating in bit 7.
constexpr std::array<int, 7> rlAvailability{fineFibers, rlMeshes, paper,   fineFibers,
                                            fineFibers, paper,    rlMeshes};

// After the first item these follow the order of RLPositions(). ChooseRLFeatures finds the
// position by subtracting one, so the two lists must stay in step.
const QStringList& LeakageItems() {
  static const QStringList items{
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Not Required")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Position 1")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Filter Cover")),
      QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Position 2")),
  };
  return items;
}

// Rows: the leakage-oil items; columns: without and with threaded outlet.
constexpr std::array<std::array<const char*, 2>, 4> featureTexts{{
    {QT_TRANSLATE_NOOP("OptionCatalog", "None"), QT_TRANSLATE_NOOP("OptionCatalog", "Threaded Outlet")},
    {QT_TRANSLATE_NOOP("OptionCatalog", "Leakage Oil Connection (Position 1)"),
     QT_TRANSLATE_NOOP("OptionCatalog", "Threaded & Lkge Oil Connect (Pos 1)")},
    {QT_TRANSLATE_NOOP("OptionCatalog", "Leakage Oil Connection (Filter Cover)"),
     QT_TRANSLATE_NOOP("OptionCatalog", "Threaded & Lkge Oil Connect (Cover)")},
    {QT_TRANSLATE_NOOP("OptionCatalog", "Leakage Oil Connection (Position 2)"),
     QT_TRANSLATE_NOOP("OptionCatalog", "Threaded & Lkge Oil Connect (Pos 2)")},
}};

// The size texts of one filter size, one list for each connection letter that has sizes: B, N and
// U.
struct SizeLists {
  QStringList Bsp;
  QStringList Npt;
  QStringList Sae;
};

// Index: filter size - 1. The first item of each list is the standard size of that filter size.
const std::array<SizeLists, 6>& ConnectionSizeLists() {
  static const std::array<SizeLists, 6> lists{{
      {{QStringLiteral("G 3/4"), QStringLiteral("G 1/2"), QStringLiteral("G 1")},
       {QStringLiteral("3/4\""), QStringLiteral("1\"")},
       {QStringLiteral("1 1/16"), QStringLiteral("1 5/16")}},
      {{QStringLiteral("G 1"), QStringLiteral("G 1/2"), QStringLiteral("G 3/4")},
       {QStringLiteral("1\""), QStringLiteral("3/4\"")},
       {QStringLiteral("1 5/16"), QStringLiteral("1 1/16")}},
      {{QStringLiteral("G 1 1/4"), QStringLiteral("G 1 1/2")},
       {QStringLiteral("1 1/4\""), QStringLiteral("1 1/2\"")},
       {QStringLiteral("1 5/8"), QStringLiteral("1 7/8")}},
      {{QStringLiteral("G 1 1/2"), QStringLiteral("G 1 1/4")},
       {QStringLiteral("1 1/2\""), QStringLiteral("1 1/4\"")},
       {QStringLiteral("1 7/8"), QStringLiteral("1 5/8")}},
      {{QStringLiteral("G 2"), QStringLiteral("G 1 1/4"), QStringLiteral("G 1 1/2")},
       {QStringLiteral("2\""), QStringLiteral("1 1/2\"")},
       {QStringLiteral("1 7/8"), QStringLiteral("1 5/8")}},
      {{QStringLiteral("G 2"), QStringLiteral("G 1 1/4"), QStringLiteral("G 1 1/2")},
       {QStringLiteral("2\""), QStringLiteral("1 1/2\"")},
       {QStringLiteral("1 7/8"), QStringLiteral("1 5/8")}},
  }};
  return lists;
}

}  // namespace

const QVector<ComboItem>& SealItems() {
  static const QVector<ComboItem> items{
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "NBR")), u'B'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "EPDM")), u'E'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "FPM")), u'V'},
  };
  return items;
}

// A series other than HighPressure gets the return-line table; the other series accessors split
// the same way.
const QVector<ComboItem>& ConnectionItems(Series series) {
  return series == Series::HighPressure ? HpConnections() : RlConnections();
}

const QVector<ComboItem>& ValveItems() {
  static const QVector<ComboItem> items{
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "None (standard)")), u'O'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Bypass")), u'B'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Reverse Flow")), u'R'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Non Return")), u'N'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Multi-Function")), u'M'},
  };
  return items;
}

const QStringList& MediaItems(Series series) {
  return series == Series::HighPressure ? HpMedia() : RlMedia();
}

const QStringList& MicronItems(Series series) {
  return series == Series::HighPressure ? HpMicrons() : RlMicrons();
}

// The limit comes from the list of the series and not from the suffix array, which has eight
// entries for both. Code 8 therefore gives " 100 micron" for the return line but an empty text for
// high pressure.
QString MicronSuffix(Series series, int micronCode) {
  if (micronCode < 1 || micronCode > MicronItems(series).size()) return {};
  return QString::fromLatin1(micronSuffixes[static_cast<std::size_t>(micronCode - 1)]);
}

// Tests one bit in the mask of the media. High-pressure media 2 with micron code 5 gives the bit
// 0b0010000, which is set in 0b1110000, so it is offered; micron code 1 gives 0b0000001, which is
// not set.
bool MicronAvailable(Series series, int mediaCode, int micronCode) {
  if (micronCode < 1 || micronCode > MicronItems(series).size()) return false;
  // Comes after the range check, so that even with no media chosen a rating the series lacks is
  // refused.
  if (mediaCode == 0) return true;
  const int bit = 1 << (micronCode - 1);
  if (series == Series::HighPressure) {
    if (mediaCode < 1 || mediaCode > static_cast<int>(hpAvailability.size())) return false;
    return (hpAvailability[static_cast<std::size_t>(mediaCode - 1)] & bit) != 0;
  }
  if (mediaCode < 1 || mediaCode > static_cast<int>(rlAvailability.size())) return false;
  return (rlAvailability[static_cast<std::size_t>(mediaCode - 1)] & bit) != 0;
}

// Return-line media 3 with micron code 3 gives "Paper (D)  10 micron". An unknown media gives an
// empty text, an unknown micron code the media text alone. Whether the pair is offered is not
// checked here; MicronAvailable answers that.
QString MediaDisplayText(Series series, int mediaCode, int micronCode) {
  const QStringList& media = MediaItems(series);
  if (mediaCode < 1 || mediaCode > media.size()) return {};
  return WithoutFirstAmpersand(media.at(mediaCode - 1)) + MicronSuffix(series, micronCode);
}

QString WithoutFirstAmpersand(const QString& text) {
  QString result = text;
  const qsizetype mark = result.indexOf(u'&');
  // Takes out one mark at most; a second "&" in the text stays.
  if (mark >= 0) result.remove(mark, 1);
  return result;
}

// "No Indicator" has to stay first: ChooseHPIndicator falls back to position 0, and
// IndicatorFieldTexts adds no thermostop text for it.
const QVector<HPIndicatorType>& HPIndicatorTypes() {
  static const QVector<HPIndicatorType> types{
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "No Indicator")), u' '},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Visual Indicator")), u'V'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Visual/Automatic Reset")), u'A'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Electrical Switch")), u'E'},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Electrical/Visual")), u'P'},
  };
  return types;
}

// Each code is three characters long, the same width as the blanks written when no voltage is
// chosen.
const QVector<HPVoltage>& HPVoltages() {
  static const QVector<HPVoltage> voltages{
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "24 V DC")), QStringLiteral("024")},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "110 V AC")), QStringLiteral("110")},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "220/240 V AC")), QStringLiteral("220")},
  };
  return voltages;
}

// Position 0 must remain "No Indicator" here too, since RLIndicatorNeedsPosition treats each later
// entry as a fitted indicator.
const QVector<RLIndicatorType>& RLIndicatorTypes() {
  static const QVector<RLIndicatorType> types{
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "No Indicator")), QStringLiteral(" ")},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Pressure Gauge")), QStringLiteral("M")},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Limit Switch 42V")), QStringLiteral("G 42")},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Limit Switch 110V")), QStringLiteral("G 110")},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Limit Switch 220V")), QStringLiteral("G 220")},
  };
  return types;
}

// The filter cover has a blank as its code, which is also the value for no position. The position
// code alone therefore cannot tell the two apart; readers must look at the indicator or leakage
// code first.
const QVector<RLPosition>& RLPositions() {
  static const QVector<RLPosition> positions{
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Position 1")), u'1',
       QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", " - Position 1"))},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Filter Cover")), u' ',
       QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", " - Filter Cover"))},
      {QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "Position 2")), u'2',
       QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", " - Position 2"))},
  };
  return positions;
}

const QStringList& LeakageOilItems() {
  return LeakageItems();
}

// Item 2 with a threaded outlet picks row 2, column 1: "Threaded & Lkge Oil Connect (Cover)". The
// "&" in these texts is part of the wording and is not stripped.
QString FeatureDisplayText(int leakageItem, bool threadedOutlet) {
  if (leakageItem < 0 || leakageItem >= static_cast<int>(featureTexts.size())) return {};
  return QString::fromLatin1(featureTexts[static_cast<std::size_t>(leakageItem)][threadedOutlet ? 1 : 0]);
}

// Filter size 3 with letter N gives the caption "NPT", 2 columns and the items 1 1/4" and 1 1/2".
// The column count goes with the letter and not with the length of the list. The flange letters F
// and G have no sizes to choose from and end in nullopt, as does a blank.
std::optional<ConnectionSizeChoice> ConnectionSizes(int filterSize, QChar connectionLetter) {
  const std::array<SizeLists, 6>& table = ConnectionSizeLists();
  if (filterSize < 1 || filterSize > static_cast<int>(table.size())) return std::nullopt;
  const SizeLists& lists = table[static_cast<std::size_t>(filterSize - 1)];
  switch (connectionLetter.unicode()) {
    case u'B':
      return ConnectionSizeChoice{QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "BSP")), 3, lists.Bsp};
    case u'N':
      return ConnectionSizeChoice{QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "NPT")), 2, lists.Npt};
    case u'U':
      return ConnectionSizeChoice{QStringLiteral(QT_TRANSLATE_NOOP("OptionCatalog", "SAE O-ring thread")), 2,
                                  lists.Sae};
    default:
      return std::nullopt;
  }
}

// The blank stands for the standard size, the first item of each list, and is also the answer for
// an index outside 0 to 2. ConnectionSizeItemFor does the reverse by trying items 1 and 2 against
// this function, so their characters must stay distinct.
QChar ConnectionSizeCharacter(int itemIndex) {
  switch (itemIndex) {
    case 1:
      return u'1';
    case 2:
      return u'2';
    default:
      return u' ';
  }
}

QChar ComboCode(const QVector<ComboItem>& items, int index) {
  return index >= 0 && index < items.size() ? items[index].Code : QChar(u' ');
}

// Both loops run over codes, which start at 1. With the present masks this gives 29 texts for high
// pressure and 24 for the return line.
QStringList MediaFieldTexts(Series series) {
  QStringList texts;
  for (int media = 1; media <= MediaItems(series).size(); ++media)
    for (int micron = 1; micron <= MicronItems(series).size(); ++micron)
      if (MicronAvailable(series, media, micron)) texts << MediaDisplayText(series, media, micron);
  return texts;
}

// Runs each choice through the same chooser the dialog uses, so the list cannot drift from what
// the field receives. Both series come to 13 texts at present: high pressure has 1 without
// indicator, 6 for the three types without voltage and 6 for the one with; the return line has 1
// plus 4 types in 3 positions.
QStringList IndicatorFieldTexts(Series series) {
  QStringList texts;
  if (series == Series::HighPressure) {
    for (int type = 0; type < HPIndicatorTypes().size(); ++type) {
      // The single -1 means no voltage and lets a type that takes none pass once through the loop
      // below.
      QList<int> voltages{-1};
      if (HPIndicatorTakesVoltage(type)) {
        voltages.clear();
        for (int voltage = 0; voltage < HPVoltages().size(); ++voltage) voltages << voltage;
      }
      for (const int voltage : voltages) {
        texts << ChooseHPIndicator({type, voltage, false}).Text;
        // Type 0 is left out because the chooser drops a thermostop without an indicator, which
        // would list the same text twice.
        if (type > 0) texts << ChooseHPIndicator({type, voltage, true}).Text;
      }
    }
    return texts;
  }
  for (int type = 0; type < RLIndicatorTypes().size(); ++type) {
    if (!RLIndicatorNeedsPosition(type)) {
      texts << ChooseRLIndicator({type, -1}).Text;
      continue;
    }
    for (int position = 0; position < RLPositions().size(); ++position)
      texts << ChooseRLIndicator({type, position}).Text;
  }
  return texts;
}

// Walks the leakage items in order, each without and then with the threaded outlet.
QStringList FeatureFieldTexts() {
  QStringList texts;
  for (int item = 0; item < LeakageOilItems().size(); ++item)
    for (bool threaded : {false, true}) texts << ChooseRLFeatures({item, threaded}).Text;
  return texts;
}

// An empty field stays empty without a lookup. A text with no translation comes back as it is, so
// a missing entry shows the source text.
QString OptionDisplayText(const QString& text) {
  if (text.isEmpty()) return text;
  return QCoreApplication::translate("OptionCatalog", text.toUtf8().constData());
}

// Keeps the order and the number of items, so a position in the shown list is still valid in the
// source table.
QStringList OptionDisplayTexts(const QStringList& texts) {
  QStringList shown;
  shown.reserve(texts.size());
  for (const QString& text : texts) shown << OptionDisplayText(text);
  return shown;
}
