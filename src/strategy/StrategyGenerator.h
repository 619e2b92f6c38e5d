#pragma once
// Generates a game's strategy tables from the exact value of every hold of every deal: the
// patterns of every level up to the tier's, first ordered by the mean value of the holds they
// make, then improved by moving each line to the place where the table loses least, choosing each
// line's rule for several matches, dropping the lines that cost least until the tier's size is
// kept, and letting in broad lines where they make narrow ones free (a longer table takes in the
// patterns that read as a coarser one's narrower twin only once it has settled without them). A
// beginner's table is also grown from the fall-back line, the line that gains most first, and the
// better of the two kept.
// Every step is measured exactly over every deal, so the table's loss is the true one.

#include "rules/GameVariants.h"
#include "strategy/StrategyDeals.h"
#include "strategy/StrategyTable.h"

namespace qn {

// Throws StrategyStopped once `stop` is asked: a table's search takes seconds.
StrategyTable GenerateStrategy(const StrategyDeals& deals, StrategyTier tier, std::stop_token stop = {});

// Builds the deals of the game first (about as long as the game's perfect-play return).
StrategyTable GenerateStrategy(GameType type, const HandTable& pays, StrategyTier tier, int coins = kMaxCoins);

}  // namespace qn
