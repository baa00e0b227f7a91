#include "engine/hp_filter.h"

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
  CodeText text;
  ComposePartNumber(text);
  return text.ToString();
}

QString THPFilter::ElementNumber() const {
  CodeText text;
  ComposeElementNumber(text);
  return text.ToString();
}

// The beginning both numbers share after their prefix: size, media and micron, seal.
void THPFilter::ComposeNumberHead(CodeText& text) const {
  text.Append(TableCode(SizeCodes, ChosenSize));
  text.Append(u' ');
  text.Append(TableCode(MediaLetters, MediaCode));
  text.Append(TableCode(MicronCodes, MicronCode));
  text.Append(u' ');
  text.Append(SealCode);
}

void THPFilter::ComposePartNumber(CodeText& text) const {
  text.Append("HK ");
  ComposeNumberHead(text);
  text.Append("-T");
  text.Append(ConnectionCode);
  text.Append(u'/');
  text.Append(ValveCode);
  if (IndicatorCode != u' ') {
    text.Append(IndicatorCode);
    if (HasThermostop) text.Append(u'T');
    text.Append(VoltageCode.text());
  }
}

void THPFilter::ComposeElementNumber(CodeText& text) const {
  text.Append("HN ");
  ComposeNumberHead(text);
}
