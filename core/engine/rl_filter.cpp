#include "engine/rl_filter.h"

#include <array>

namespace {

template <std::size_t N>
QString TableText(const std::array<const char*, N>& table, int index) {
  if (index < 0 || index >= static_cast<int>(N)) return {};
  return QString::fromLatin1(table[static_cast<std::size_t>(index)]);
}

constexpr std::array<const char*, 7> SizeCodes{"   ", "014", "030", "045", "070", "090", "130"};
constexpr std::array<const char*, 9> MicronCodes{"  ", "03", "05", "10", "20", "25", "40", "60", "100"};
constexpr std::array<const char*, 8> MediaLetters{" ", "A", "B", "D", "E", "G", "N", "S"};

}  // namespace

QString TRLFilter::SizeText(int index) {
  return TableText(SizeCodes, index);
}

QString TRLFilter::MicronText(int index) {
  return TableText(MicronCodes, index);
}

QString TRLFilter::MediaLetter(int index) {
  return TableText(MediaLetters, index);
}

QChar TRLFilter::ConnectionLetter() const {
  const QString& code = ConnectionCode;
  return code.isEmpty() ? QChar(u' ') : code.at(0);
}

QChar TRLFilter::ConnectionSize() const {
  const QString& code = ConnectionCode;
  return code.size() < 2 ? QChar(u' ') : code.at(1);
}

void TRLFilter::SetConnectionSize(QChar sizeCharacter) {
  ConnectionCode = QString(ConnectionLetter()) + sizeCharacter;
}

QString TRLFilter::PartNumber() const {
  QString number = QStringLiteral("LK ") + SizeText(ChosenSize) + u' ' + MediaLetter(MediaCode) +
                   MicronText(MicronCode) + u' ' + SealCode + u'/' + ConnectionCode.text();
  if (IndicatorCode.text() != QStringLiteral(" ")) number += u' ' + IndicatorCode.text();
  if (IndicatorPos != u' ') number += IndicatorPos;
  if (LeakageOil != u' ') number += u' ' + QString(LeakageOil);
  if (LeakagePos != u' ') number += LeakagePos;
  if (ThreadedOutlet != u' ') number += u' ' + QString(ThreadedOutlet);
  return number;
}

QString TRLFilter::ElementNumber() const {
  return QStringLiteral("LN ") + SizeText(ChosenSize) + u' ' + MediaLetter(MediaCode) +
         MicronText(MicronCode) + u' ' + SealCode;
}
