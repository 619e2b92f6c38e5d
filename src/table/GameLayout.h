#pragma once
// The coin columns of each game's pay table on the table.

#include "rules/GameVariants.h"

namespace qn {

// Coin column k (1..5) of the game's pay table.
Rect CoinColumnBox(GameType type, int coins);

}  // namespace qn
