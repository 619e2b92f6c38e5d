#pragma once
// The words the trainer gives when the lines' next-hand multipliers change the best hold.

#include "rules/HandEvaluator.h"

#include <QString>
#include <vector>

namespace qn {

struct HoldAdvice;

// "12× on two lines and 2× on one"; "1× on every line" while no line carries more.
QString LineMultipliersText(const std::vector<int>& multipliers);

// "With 12× on two lines, hold 5♥ 5♦ (without multipliers: hold 5♥ 4♣ 3♠ 2♠)", "… discard all …"; empty for plain
// advice and where the multipliers leave the best hold as it is.
QString MultiplierHoldText(const FiveCards& hand, const HoldAdvice& advice);

}  // namespace qn
