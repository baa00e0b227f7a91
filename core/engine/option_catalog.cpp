#include "engine/option_catalog.h"

#include <array>

namespace {

const QVector<ComboItem>& HpConnections() {
  static const QVector<ComboItem> items{
      {QStringLiteral("BSP"), u'B'},
      {QStringLiteral("NPT"), u'N'},
      {QStringLiteral("SAE O-Ring thread"), u'U'},
      {QStringLiteral("SAE flange (3000 psi)"), u'F'},
      {QStringLiteral("SAE flange (6000 psi)"), u'G'},
  };
  return items;
}

const QVector<ComboItem>& RlConnections() {
  static const QVector<ComboItem> items{
      {QStringLiteral("BSP"), u'B'},
      {QStringLiteral("NPT"), u'N'},
      {QStringLiteral("SAE O-Ring thread"), u'U'},
      {QStringLiteral("SAE flange"), u'F'},
  };
  return items;
}

const QStringList& HpMedia() {
  static const QStringList items{
      QStringLiteral("Stainless fiber (&A)"), QStringLiteral("Stainless mesh &(B)"),
      QStringLiteral("Poylester fiber (&C)"), QStringLiteral("Paper (&D)"),
      QStringLiteral("Inorganic fiber (&E)"), QStringLiteral("Inorganic fiber (&F)"),
      QStringLiteral("Inorganic fiber (&G)"), QStringLiteral("Inorganic fiber (&H)"),
  };
  return items;
}

const QStringList& RlMedia() {
  static const QStringList items{
      QStringLiteral("Stainless fiber (&A)"), QStringLiteral("Stainless mesh (&B)"),
      QStringLiteral("Paper (&D)"),           QStringLiteral("Inorganic fiber (&E)"),
      QStringLiteral("Inorganic fiber (&G)"), QStringLiteral("Paper (&N)"),
      QStringLiteral("Stainless mesh (&S) "),
  };
  return items;
}

const QStringList& HpMicrons() {
  static const QStringList items{
      QStringLiteral("&3 micron"),  QStringLiteral("&5 micron"),  QStringLiteral("&10 micron"),
      QStringLiteral("&20 micron"), QStringLiteral("&25 micron"), QStringLiteral("&40 micron"),
      QStringLiteral("&60 micron"),
  };
  return items;
}

const QStringList& RlMicrons() {
  static const QStringList items = HpMicrons() + QStringList{QStringLiteral("&100 micron")};
  return items;
}

// By MicronCode - 1; the high-pressure series offers the first seven.
constexpr std::array<const char*, 8> micronSuffixes{"  3 micron",  "  5 micron",  "  10 micron",
                                                    "  20 micron", "  25 micron", "  40 micron",
                                                    "  60 micron", " 100 micron"};

// One row per media (MediaCode 1..), one column per micron rating (MicronCode 1..).
constexpr int fineFibers = 0b0001111;  // 3, 5, 10, 20
constexpr int meshes = 0b1110000;      // 25, 40, 60
constexpr int paper = 0b0001100;       // 10, 20
constexpr std::array<int, 8> hpAvailability{fineFibers, meshes,     fineFibers, paper,
                                            fineFibers, fineFibers, fineFibers, fineFibers};
constexpr int rlMeshes = 0b11110000;  // 25, 40, 60, 100
constexpr std::array<int, 7> rlAvailability{fineFibers, rlMeshes, paper,   fineFibers,
                                            fineFibers, paper,    rlMeshes};

const QStringList& LeakageItems() {
  static const QStringList items{
      QStringLiteral("Not Required"),
      QStringLiteral("Position 1"),
      QStringLiteral("Filter Cover"),
      QStringLiteral("Position 2"),
  };
  return items;
}

// Rows: the leakage-oil items; columns: without and with threaded outlet.
constexpr std::array<std::array<const char*, 2>, 4> featureTexts{{
    {"None", "Threaded Outlet"},
    {"Leakage Oil Connection (Position 1)", "Threaded & Lkge Oil Connect (Pos 1)"},
    {"Leakage Oil Connection (Filter Cover)", "Threaded & Lkge Oil Connect (Cover)"},
    {"Leakage Oil Connection (Position 2)", "Threaded & Lkge Oil Connect (Pos 2)"},
}};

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
      {QStringLiteral("NBR"), u'B'},
      {QStringLiteral("EPDM"), u'E'},
      {QStringLiteral("FPM"), u'V'},
  };
  return items;
}

const QVector<ComboItem>& ConnectionItems(Series series) {
  return series == Series::HighPressure ? HpConnections() : RlConnections();
}

const QVector<ComboItem>& ValveItems() {
  static const QVector<ComboItem> items{
      {QStringLiteral("None (standard)"), u'O'}, {QStringLiteral("Bypass"), u'B'},
      {QStringLiteral("Reverse Flow"), u'R'},    {QStringLiteral("Non Return"), u'N'},
      {QStringLiteral("Multi-Function"), u'M'},
  };
  return items;
}

const QStringList& MediaItems(Series series) {
  return series == Series::HighPressure ? HpMedia() : RlMedia();
}

const QStringList& MicronItems(Series series) {
  return series == Series::HighPressure ? HpMicrons() : RlMicrons();
}

QString MicronSuffix(Series series, int micronCode) {
  if (micronCode < 1 || micronCode > MicronItems(series).size()) return {};
  return QString::fromLatin1(micronSuffixes[static_cast<std::size_t>(micronCode - 1)]);
}

bool MicronAvailable(Series series, int mediaCode, int micronCode) {
  if (micronCode < 1 || micronCode > MicronItems(series).size()) return false;
  if (mediaCode == 0) return true;
  const int bit = 1 << (micronCode - 1);
  if (series == Series::HighPressure) {
    if (mediaCode < 1 || mediaCode > static_cast<int>(hpAvailability.size())) return false;
    return (hpAvailability[static_cast<std::size_t>(mediaCode - 1)] & bit) != 0;
  }
  if (mediaCode < 1 || mediaCode > static_cast<int>(rlAvailability.size())) return false;
  return (rlAvailability[static_cast<std::size_t>(mediaCode - 1)] & bit) != 0;
}

QString MediaDisplayText(Series series, int mediaCode, int micronCode) {
  const QStringList& media = MediaItems(series);
  if (mediaCode < 1 || mediaCode > media.size()) return {};
  return WithoutFirstAmpersand(media.at(mediaCode - 1)) + MicronSuffix(series, micronCode);
}

QString WithoutFirstAmpersand(const QString& text) {
  QString result = text;
  const qsizetype mark = result.indexOf(u'&');
  if (mark >= 0) result.remove(mark, 1);
  return result;
}

const QVector<HPIndicatorType>& HPIndicatorTypes() {
  static const QVector<HPIndicatorType> types{
      {QStringLiteral("No Indicator"), u' '},           {QStringLiteral("Visual Indicator"), u'V'},
      {QStringLiteral("Visual/Automatic Reset"), u'A'}, {QStringLiteral("Electrical Switch"), u'E'},
      {QStringLiteral("Electrical/Visual"), u'P'},
  };
  return types;
}

const QVector<HPVoltage>& HPVoltages() {
  static const QVector<HPVoltage> voltages{
      {QStringLiteral("24 V DC"), QStringLiteral("024")},
      {QStringLiteral("110 V AC"), QStringLiteral("110")},
      {QStringLiteral("220/240 V AC"), QStringLiteral("220")},
  };
  return voltages;
}

const QVector<RLIndicatorType>& RLIndicatorTypes() {
  static const QVector<RLIndicatorType> types{
      {QStringLiteral("No Indicator"), QStringLiteral(" ")},
      {QStringLiteral("Pressure Gauge"), QStringLiteral("M")},
      {QStringLiteral("Limit Switch 42V"), QStringLiteral("G 42")},
      {QStringLiteral("Limit Switch 110V"), QStringLiteral("G 110")},
      {QStringLiteral("Limit Switch 220V"), QStringLiteral("G 220")},
  };
  return types;
}

const QVector<RLPosition>& RLPositions() {
  static const QVector<RLPosition> positions{
      {QStringLiteral("Position 1"), u'1', QStringLiteral(" - Position 1")},
      {QStringLiteral("Filter Cover"), u' ', QStringLiteral(" - Filter Cover")},
      {QStringLiteral("Position 2"), u'2', QStringLiteral(" - Position 2")},
  };
  return positions;
}

const QStringList& LeakageOilItems() {
  return LeakageItems();
}

QString FeatureDisplayText(int leakageItem, bool threadedOutlet) {
  if (leakageItem < 0 || leakageItem >= static_cast<int>(featureTexts.size())) return {};
  return QString::fromLatin1(featureTexts[static_cast<std::size_t>(leakageItem)][threadedOutlet ? 1 : 0]);
}

std::optional<ConnectionSizeChoice> ConnectionSizes(int filterSize, QChar connectionLetter) {
  const std::array<SizeLists, 6>& table = ConnectionSizeLists();
  if (filterSize < 1 || filterSize > static_cast<int>(table.size())) return std::nullopt;
  const SizeLists& lists = table[static_cast<std::size_t>(filterSize - 1)];
  switch (connectionLetter.unicode()) {
    case u'B':
      return ConnectionSizeChoice{QStringLiteral("BSP"), 3, lists.Bsp};
    case u'N':
      return ConnectionSizeChoice{QStringLiteral("NPT"), 2, lists.Npt};
    case u'U':
      return ConnectionSizeChoice{QStringLiteral("SAE O-ring thread"), 2, lists.Sae};
    default:
      return std::nullopt;
  }
}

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

QStringList MediaFieldTexts(Series series) {
  QStringList texts;
  for (int media = 1; media <= MediaItems(series).size(); ++media)
    for (int micron = 1; micron <= MicronItems(series).size(); ++micron)
      if (MicronAvailable(series, media, micron)) texts << MediaDisplayText(series, media, micron);
  return texts;
}

QStringList IndicatorFieldTexts(Series series) {
  QStringList texts;
  if (series == Series::HighPressure) {
    for (const HPIndicatorType& type : HPIndicatorTypes()) {
      if (type.Code == u' ') {
        texts << type.Text;
        continue;
      }
      QStringList withoutThermostop;
      if (type.Code == u'P') {
        for (const HPVoltage& voltage : HPVoltages()) withoutThermostop << type.Text + u' ' + voltage.Text;
      } else {
        withoutThermostop << type.Text;
      }
      for (const QString& text : withoutThermostop) texts << text << text + ThermostopSuffix;
    }
    return texts;
  }
  for (const RLIndicatorType& type : RLIndicatorTypes()) {
    if (type.Code == QStringLiteral(" ")) {
      texts << type.Text;
      continue;
    }
    for (const RLPosition& position : RLPositions()) texts << type.Text + position.Suffix;
  }
  return texts;
}

QStringList FeatureFieldTexts() {
  QStringList texts;
  for (int item = 0; item < LeakageOilItems().size(); ++item)
    for (bool threaded : {false, true}) texts << FeatureDisplayText(item, threaded);
  return texts;
}
