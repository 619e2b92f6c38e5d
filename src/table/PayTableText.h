#pragma once
// What the pay-table pictures print: the hand names and, for every row and coin column, the
// credits that hand pays, composed from the same pay constants the payout uses.

#include "rules/GameVariants.h"

#include <QString>
#include <optional>

namespace qn {

// Credits printed in row `row` (0 = top, as PayRowsOf) of coin column `coins` (1..5).
QString PayCellText(GameType type, std::size_t row, int coins);

// The game a pay-table picture (N000/N500) or coin-column picture (its +1..+5) belongs to.
std::optional<GameType> GameOfPayTablePicture(int number);
std::optional<GameType> GameOfCoinColumnPicture(int number);

// A banner of a painted pay table: the words it shows and whether they run down the side of the
// table (a long table) or across under it.
struct PaintedBanner {
    QString words;
    bool vertical = false;
};
std::optional<PaintedBanner> PaintedBannerOf(int number);

}  // namespace qn
