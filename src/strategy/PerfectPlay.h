#pragma once
// The strategy engine's answers as the game asks for them while it runs, with the built-in pay
// tables: each evaluator and each game's return is made once per game type and coins and then
// shared. Safe to call from several threads.

#include "engine/GameTypes.h"
#include "engine/HandEvaluator.h"
#include "stats/SessionRecording.h"
#include "strategy/GameReturn.h"

namespace qn {

// The expected win of the best hold of `deal` with `coins` (1..5) bet, in credits. Throws
// std::invalid_argument for coins outside 1..5 or a deal that is not five cards of the game.
double BestExpectedWin(GameType type, int coins, const FiveCards& deal);

// The game's return under perfect play at `coins` (1..5); the first call for a game type and
// coins computes it (well under a second), later calls answer at once.
const GameReturn& PerfectPlayReturn(GameType type, int coins);
// The same as the figures the statistics charts compare with.
PerfectPlayFigures PerfectPlayFiguresOf(GameType type, int coins);
// Starts computing the return of a game type and bet on a worker thread, once, so that the
// statistics dialog finds it ready. Coins outside 1..5 are ignored.
void PreparePerfectPlay(GameType type, int coins);

}  // namespace qn
