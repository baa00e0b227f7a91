/*
 * Holds the code tables of the HK series and composes its part and element numbers by appending to
 * a text, with the shared parts left to the series codes.
 */
#include "core/engine/hp_filter.h"

#include <array>

namespace {

// The position is the code's index and entry 0 is blank, so index 2 reads "030"; reordering would
// change what stored indices mean.
constexpr std::array<const char*, 7> SizeCodes{"   ", "014", "030", "045", "070", "090", "160"};
constexpr std::array<const char*, 8> MicronCodes{"  ", "03", "05", "10", "20", "25", "40", "60"};
constexpr std::array<const char*, 9> MediaLetters{" ", "A", "B", "C", "D", "E", "F", "G", "H"};

}  // namespace

constinit const SeriesCodes THPFilter::Codes{SizeCodes, MicronCodes, MediaLetters, "HK ", "HN "};

QString THPFilter::PartNumber() const {
  return ComposedNumber(*this, &THPFilter::ComposePartNumber);
}

QString THPFilter::ElementNumber() const {
  return ComposedNumber(*this, &THPFilter::ComposeElementNumber);
}

void THPFilter::ComposePartNumber(CodeText& text) const {
  Codes.ComposePartNumberHead(*this, text);
  text.Append("-T");
  text.Append(ConnectionCode);
  text.Append(u'/');
  text.Append(ValveCode);
  // A blank indicator also drops the thermostop and voltage codes.
  if (IndicatorCode != u' ') {
    text.Append(IndicatorCode);
    if (HasThermostop) text.Append(u'T');
    text.Append(VoltageCode.text());
  }
}

void THPFilter::ComposeElementNumber(CodeText& text) const {
  Codes.ComposeElementNumber(*this, text);
}
