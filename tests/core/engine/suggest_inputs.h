#pragma once
// Inputs that pass every check of the suggest sequence, for tests to spoil one at a time.

#include "core/engine/suggest.h"

// Viscosity mode, 30 / 300 cSt, 45 flow: passes every check with the records' default options.
inline SuggestInputs ViscosityInputs() {
  SuggestInputs inputs;
  inputs.OilMode = false;
  inputs.HotTempText = QStringLiteral("0");
  inputs.ColdTempText = QStringLiteral("0");
  inputs.HotViscosityText = QStringLiteral("30");
  inputs.ColdViscosityText = QStringLiteral("300");
  inputs.FlowText = QStringLiteral("45");
  return inputs;
}

// Oil mode with ISO 46 at the given temperatures.
inline void SetOilMode(SuggestInputs& inputs, const char* hot, const char* cold) {
  inputs.OilMode = true;
  inputs.OilText = QStringLiteral("ISO  46");
  inputs.HotTempText = QString::fromLatin1(hot);
  inputs.ColdTempText = QString::fromLatin1(cold);
}

inline SuggestInputs OilInputs(const char* hot, const char* cold) {
  SuggestInputs inputs = ViscosityInputs();
  SetOilMode(inputs, hot, cold);
  return inputs;
}

// A record with media 1, 10 micron and oil grade 46.
template <typename Record>
Record WithMedia() {
  Record record;
  record.MediaCode = 1;
  record.MicronCode = 3;
  record.OilGrade = 46;
  return record;
}
