#pragma once
// The strategy engine plugged into the game's trainer: hold advice for each deal and the figures
// of perfect play, in the form engine/HoldAdvice.h asks for.

#include "play/HoldAdvice.h"

namespace qn {

// Values every hold of a deal with the game's own pay table, best first.
HoldAdvisor StrategyHoldAdvisor();

// A game's return and hand-rank chances under perfect play; each game and bet is computed once
// and then remembered. Safe to call from any thread.
PerfectPlayAnalyser StrategyPerfectPlay();

// Builds the shared tables of a game and its five-coin figures ahead of their first use, so
// neither the first deal nor the statistics need wait.
void PrepareStrategy(GameType type);

}  // namespace qn
