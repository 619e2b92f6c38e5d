/*
 * Checks a coin column's coin count, then places the column at the game's column height.
 */
#include "table/GameLayout.h"

#include "rules/GameError.h"
#include "table/TableLayout.h"

namespace qn {

Rect CoinColumnBox(GameType type, int coins)
{
    if (coins < 1 || coins > 5)
        throw GameError(err::SubscriptOutOfRange);
    return CoinColumnBox(coins, LayoutOf(type).coinColumnHeight);
}

}  // namespace qn
