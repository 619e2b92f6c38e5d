#pragma once
// The strategy engine plugged into the game's trainer: hold advice for each deal and the figures
// of perfect play, in the form play/HoldAdvice.h asks for.

#include "play/HoldAdvice.h"

namespace qn {

class BackgroundWork;
struct Round;
struct TrainerState;

// Values every hold of a deal with the game's own pay table, best first.
HoldAdvisor StrategyHoldAdvisor();

// Values every hold of a deal on lines carrying next-hand multipliers: the whole round's worth of
// each, the multipliers it earns included (see strategy/MultiplierStrategy.h). The first deal of a
// game, line count and bet solves its multipliers (seconds).
MultiplierAdvisor StrategyMultiplierAdvisor();

// A game's return and hand-rank chances under perfect play, computed afresh on each call (the
// game keeps what it was told, per game and bet). Safe to call from any thread.
PerfectPlayAnalyser StrategyPerfectPlay();

// The chance of going broke and the bankrolls for it, from a game's perfect-play figures. Safe to
// call from any thread; a fraction of a second for 10,000 hands, up to about half a minute for the
// most hands, which is why it stops when asked to.
BankrollAnalyser StrategyBankroll();

// Plugs the strategy engine into the game's trainer with its slow work on `background`, and starts
// the chosen game's figures at every bet there, so the statistics rarely need to wait for them,
// and its strategy tables, so the hint can quote them.
void InstallStrategy(TrainerState& trainer, const Round& round, BackgroundWork* background);

}  // namespace qn
