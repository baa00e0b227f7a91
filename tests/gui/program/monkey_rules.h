#pragma once
// The rules the program must keep whatever the user does, checked on the running program: the
// part-number field and the order button against the suggestion, the option codes against what
// the windows and dialogs can write, and the record an order form would print against one size.

#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"
#include "core/units.h"

#include <QString>

class QWidget;
class TProgram;

// What is broken, or an empty text when every rule holds. `window` is the series' selection window.
[[nodiscard]] QString BrokenRule(const THPFilter& record, QWidget* window);
[[nodiscard]] QString BrokenRule(const TRLFilter& record, QWidget* window);
[[nodiscard]] QString BrokenRule(TProgram& program);

// The rules of a record an order form is made from: the chosen size suggested, the size under
// test and the drops belonging to it. Empty when they hold.
[[nodiscard]] QString BrokenOrderRule(const THPFilter& record, UnitSystem units);
[[nodiscard]] QString BrokenOrderRule(const TRLFilter& record, UnitSystem units);
