#pragma once
// One application of each series as a window holds it before "Suggest Filter", in either unit
// system, for the tests that take positions from the windows, save them and open them again.

#include "core/engine/filter_application.h"

// High pressure: media A 10 micron, 30 / 300 cSt, 45 flow; company "Fenmoor Hydraulics".
[[nodiscard]] FilterApplication HighPressureApplication(UnitSystem units);

// Return line: Shell Tellus T 46 at 50 / 0 degrees, 30 l/min (8 gal/min), connection size 1.
[[nodiscard]] FilterApplication ReturnLineApplication(UnitSystem units);
