#pragma once
// The high-pressure selection record (series HK) and its part numbers.

#include "core/engine/series_codes.h"

struct THPFilter : TSelectionRecord {
  QChar ConnectionCode = u'B';  // B BSP, N NPT, U SAE O-ring thread, F/G SAE flange 3000/6000 psi
  QChar ValveCode = u'O';       // O none, B bypass, R reverse flow, N non return, M multi-function
  QChar IndicatorCode = u' ';   // blank none, V visual, A visual/auto reset, E switch, P electrical/visual
  bool HasThermostop = false;
  // "024", "110", "220" or three blanks; two blanks at start, a static text: a record made with
  // its defaults allocates nothing.
  ShortText<3> VoltageCode = QStringLiteral("  ");
  ShortText<20> ValveText;

  // The series' code tables and number prefixes ("HK ", "HN "): sizes "   ", "014" .. "160", microns "  ",
  // "03" .. "60", media " ", "A" .. "H".
  static const SeriesCodes Codes;
  // A code of the tables; an index outside a table gives an empty text.
  [[nodiscard]] static QString SizeText(int index) { return Codes.SizeText(index); }
  [[nodiscard]] static QString MicronText(int index) { return Codes.MicronText(index); }
  [[nodiscard]] static QString MediaLetter(int index) { return Codes.MediaLetter(index); }

  // "HK 030 A10 B-TB/OPT024": read ChosenSize, never TestSize.
  [[nodiscard]] QString PartNumber() const;
  // "HN 030 A10 B".
  [[nodiscard]] QString ElementNumber() const;
  // The same numbers, appended to `text`.
  void ComposePartNumber(CodeText& text) const;
  void ComposeElementNumber(CodeText& text) const;

  friend bool operator==(const THPFilter&, const THPFilter&) = default;
};
