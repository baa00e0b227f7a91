#pragma once
// The pressure-drop model: for one filter size, the drop across element and housing at the
// base-line viscosity of 30 cSt, at the operating (hot) and at the start-up (cold) viscosity,
// and whether the size is suitable. Flows are taken in thousands of litres per minute inside.

#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"
#include "core/units.h"

#include <array>

inline constexpr int SizeCount = 6;

// Rows: 0 base-line, 1 operating, 2 start-up.
// Columns: viscosity (cSt), multiplier, element drop, housing drop, assembly drop (bar).
using DropTable = std::array<std::array<double, 5>, 3>;

enum DropRow { BaseLineRow = 0, OperatingRow = 1, StartUpRow = 2 };
enum DropColumn { ViscosityColumn = 0, MultiplierColumn, ElementColumn, HousingColumn, AssemblyColumn };

struct DropResult {
  DropTable Table{};
  bool FlowTooHigh = false;
  bool OperatingTooHigh = false;
  bool StartUpTooHigh = false;
  [[nodiscard]] bool Suitable() const { return !FlowTooHigh && !OperatingTooHigh && !StartUpTooHigh; }
};

// Evaluates the record's TestSize (1..6). Writes StartUpDrop and OperatingDrop into the record;
// changes nothing else. A flow of 0 or below gives drops of 0, which fail both pressure verdicts.
DropResult ComputeDrops(THPFilter& record, UnitSystem units);
DropResult ComputeDrops(TRLFilter& record, UnitSystem units);

// The catalogue data behind the model (index 0 and unlisted combinations hold 0).
[[nodiscard]] double NominalFlow(Series series, int size);         // m3/min
[[nodiscard]] double NominalHousingDrop(Series series, int size);  // bar at nominal flow
[[nodiscard]] double ElementCoefficient(Series series, int size, int mediaCode,
                                        int micronCode);  // bar per m3/min at 30 cSt
