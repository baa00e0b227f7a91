#include "engine/hp_filter.h"

#include <array>

namespace {

template <std::size_t N>
QString TableText(const std::array<const char*, N>& table, int index) {
  if (index < 0 || index >= static_cast<int>(N)) return {};
  return QString::fromLatin1(table[static_cast<std::size_t>(index)]);
}

constexpr std::array<const char*, 7> SizeCodes{"   ", "014", "030", "045", "070", "090", "160"};
constexpr std::array<const char*, 8> MicronCodes{"  ", "03", "05", "10", "20", "25", "40", "60"};
constexpr std::array<const char*, 9> MediaLetters{" ", "A", "B", "C", "D", "E", "F", "G", "H"};

}  // namespace

QString THPFilter::SizeText(int index) {
  return TableText(SizeCodes, index);
}

QString THPFilter::MicronText(int index) {
  return TableText(MicronCodes, index);
}

QString THPFilter::MediaLetter(int index) {
  return TableText(MediaLetters, index);
}

QString THPFilter::PartNumber() const {
  QString number = QStringLiteral("HK ") + SizeText(ChosenSize) + u' ' + MediaLetter(MediaCode) +
                   MicronText(MicronCode) + u' ' + SealCode + QStringLiteral("-T") + ConnectionCode + u'/' +
                   ValveCode;
  if (IndicatorCode != u' ') {
    number += IndicatorCode;
    if (HasThermostop) number += u'T';
    number += VoltageCode.text();
  }
  return number;
}

QString THPFilter::ElementNumber() const {
  return QStringLiteral("HN ") + SizeText(ChosenSize) + u' ' + MediaLetter(MediaCode) +
         MicronText(MicronCode) + u' ' + SealCode;
}
