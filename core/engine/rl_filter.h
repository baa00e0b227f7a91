#pragma once
// The return-line selection record (series LK) and its part numbers.

#include "core/engine/series_codes.h"

struct TRLFilter : TSelectionRecord {
  // Connection letter (B, N, U, F, blank) followed by the connection size character (blank, 1, 2);
  // always two characters. The defaults are static texts: a record made with them allocates nothing.
  ShortText<2> ConnectionCode = QStringLiteral("B ");
  ShortText<5> IndicatorCode = QStringLiteral(" ");  // " " none, "M" gauge, "G 42", "G 110", "G 220"
  QChar IndicatorPos = u' ';                         // '1', blank (filter cover or none), '2'
  QChar LeakageOil = u' ';                           // 'L' or blank
  QChar LeakagePos = u' ';                           // '1', blank, '2'
  QChar ThreadedOutlet = u' ';                       // 'G' or blank
  ShortText<60> FeatureText;

  // The series' code tables and number prefixes ("LK ", "LN "): sizes "   ", "014" .. "130", microns "  ",
  // "03" .. "100", media " ", "A", "B", "D", "E", "G", "N", "S".
  static const SeriesCodes Codes;
  // A code of the tables; an index outside a table gives an empty text.
  [[nodiscard]] static QString SizeText(int index) { return Codes.SizeText(index); }
  [[nodiscard]] static QString MicronText(int index) { return Codes.MicronText(index); }
  [[nodiscard]] static QString MediaLetter(int index) { return Codes.MediaLetter(index); }

  // The connection letter of a connection code: its first character, a blank for none.
  [[nodiscard]] static QChar LetterOf(const QString& connectionCode);
  [[nodiscard]] QChar ConnectionLetter() const;
  [[nodiscard]] QChar ConnectionSize() const;
  void SetConnectionSize(QChar sizeCharacter);  // keeps the letter

  // "LK 130 S100 V/F  G 1101 L2 G"
  [[nodiscard]] QString PartNumber() const;
  // "LN 130 S100 V"
  [[nodiscard]] QString ElementNumber() const;
  // The same numbers, appended to `text`.
  void ComposePartNumber(CodeText& text) const;
  void ComposeElementNumber(CodeText& text) const;

  friend bool operator==(const TRLFilter&, const TRLFilter&) = default;
};
