#pragma once
// The slow, obvious way to value the holds of a deal: every draw of every hold evaluated with the
// game's evaluator and paid with WinAmount. It checks HoldEvaluator in the tests and is the
// comparison in the benchmark; the game never uses it.

#include "rules/GameVariants.h"
#include "strategy/HoldValues.h"

namespace qn {

// Every hold of `deal` indexed by its held mask, as HoldEvaluator::HoldsByMask.
AllHolds PlainHoldsByMask(GameType type, int coins, const HandTable& pays, const FiveCards& deal);

}  // namespace qn
