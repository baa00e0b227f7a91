/*
 * Holds the code tables of the return-line series and composes its part and element numbers.
 * SeriesCodes writes the beginning both numbers share, and the part number then adds connection,
 * indicator and leakage oil codes and the threaded outlet.
 */
#include "core/engine/rl_filter.h"

#include <array>

namespace {

// Indexed by ChosenSize, with entry 0 for no size; the order is what gives each index its code.
constexpr std::array<const char*, 7> SizeCodes{"   ", "014", "030", "045", "070", "090", "130"};
constexpr std::array<const char*, 9> MicronCodes{"  ", "03", "05", "10", "20", "25", "40", "60", "100"};
constexpr std::array<const char*, 8> MediaLetters{" ", "A", "B", "D", "E", "G", "N", "S"};

}  // namespace

constinit const SeriesCodes TRLFilter::Codes{SizeCodes, MicronCodes, MediaLetters, "LK ", "LN "};

QChar TRLFilter::LetterOf(const QString& connectionCode) {
  return connectionCode.isEmpty() ? QChar(u' ') : connectionCode.at(0);
}

QChar TRLFilter::ConnectionLetter() const {
  return LetterOf(ConnectionCode);
}

QChar TRLFilter::ConnectionSize() const {
  const QString& code = ConnectionCode;
  return code.size() < 2 ? QChar(u' ') : code.at(1);
}

void TRLFilter::SetConnectionSize(QChar sizeCharacter) {
  // The length is checked too because ConnectionSize also reads a blank from a one-character code,
  // which still has to be filled up to two.
  if (ConnectionCode.text().size() == 2 && ConnectionSize() == sizeCharacter) return;  // unchanged
  ConnectionCode = QString(ConnectionLetter()) + sizeCharacter;
}

QString TRLFilter::PartNumber() const {
  return ComposedNumber(*this, &TRLFilter::ComposePartNumber);
}

QString TRLFilter::ElementNumber() const {
  return ComposedNumber(*this, &TRLFilter::ComposeElementNumber);
}

// Each option brings its own leading blank, and a position follows its code directly: "F ", "G
// 110", '1', 'L', '2', 'G' give "/F  G 1101 L2 G".
void TRLFilter::ComposePartNumber(CodeText& text) const {
  Codes.ComposePartNumberHead(*this, text);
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
  Codes.ComposeElementNumber(*this, text);
}
