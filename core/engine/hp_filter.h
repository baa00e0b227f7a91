#pragma once
// The high-pressure selection record (series HK) and its part numbers.

#include "engine/selection_record.h"

struct THPFilter : TSelectionRecord {
  QChar ConnectionCode = u'B';  // B BSP, N NPT, U SAE O-ring thread, F/G SAE flange 3000/6000 psi
  QChar ValveCode = u'O';       // O none, B bypass, R reverse flow, N non return, M multi-function
  QChar IndicatorCode = u' ';   // blank none, V visual, A visual/auto reset, E switch, P electrical/visual
  bool HasThermostop = false;
  ShortText<3> VoltageCode = "  ";  // "024", "110", "220" or three blanks; two blanks at start
  ShortText<20> ValveText;

  // Code tables; an index outside a table gives an empty text.
  [[nodiscard]] static QString SizeText(int index);     // "   ", "014" .. "160"
  [[nodiscard]] static QString MicronText(int index);   // "  ", "03" .. "60"
  [[nodiscard]] static QString MediaLetter(int index);  // " ", "A" .. "H"

  // "HK 030 A10 B-TB/OPT024": read ChosenSize, never TestSize.
  [[nodiscard]] QString PartNumber() const;
  // "HN 030 A10 B".
  [[nodiscard]] QString ElementNumber() const;
  // The same numbers, appended to `text`.
  void ComposePartNumber(CodeText& text) const;
  void ComposeElementNumber(CodeText& text) const;

  friend bool operator==(const THPFilter&, const THPFilter&) = default;

 private:
  void ComposeNumberHead(CodeText& text) const;
};
