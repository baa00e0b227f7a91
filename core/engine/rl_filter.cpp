#include "engine/rl_filter.h"

#include <array>

namespace {

template <std::size_t N>
const char* TableCode(const std::array<const char*, N>& table, int index) {
  if (index < 0 || index >= static_cast<int>(N)) return "";
  return table[static_cast<std::size_t>(index)];
}

template <std::size_t N>
QString TableText(const std::array<const char*, N>& table, int index) {
  return QString::fromLatin1(TableCode(table, index));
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
  if (ConnectionCode.text().size() == 2 && ConnectionSize() == sizeCharacter) return;  // unchanged
  ConnectionCode = QString(ConnectionLetter()) + sizeCharacter;
}

QString TRLFilter::PartNumber() const {
  CodeText text;
  ComposePartNumber(text);
  return text.ToString();
}

QString TRLFilter::ElementNumber() const {
  CodeText text;
  ComposeElementNumber(text);
  return text.ToString();
}

// The beginning both numbers share after their prefix: size, media and micron, seal.
void TRLFilter::ComposeNumberHead(CodeText& text) const {
  text.Append(TableCode(SizeCodes, ChosenSize));
  text.Append(u' ');
  text.Append(TableCode(MediaLetters, MediaCode));
  text.Append(TableCode(MicronCodes, MicronCode));
  text.Append(u' ');
  text.Append(SealCode);
}

void TRLFilter::ComposePartNumber(CodeText& text) const {
  text.Append("LK ");
  ComposeNumberHead(text);
  text.Append(u'/');
  text.Append(ConnectionCode.text());
  if (IndicatorCode.text() != QLatin1String(" ")) {
    text.Append(u' ');
    text.Append(IndicatorCode.text());
  }
  if (IndicatorPos != u' ') text.Append(IndicatorPos);
  if (LeakageOil != u' ') {
    text.Append(u' ');
    text.Append(LeakageOil);
  }
  if (LeakagePos != u' ') text.Append(LeakagePos);
  if (ThreadedOutlet != u' ') {
    text.Append(u' ');
    text.Append(ThreadedOutlet);
  }
}

void TRLFilter::ComposeElementNumber(CodeText& text) const {
  text.Append("LN ");
  ComposeNumberHead(text);
}
