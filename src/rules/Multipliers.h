#pragma once
// Multipliers: at ten coins a line on a game of 3, 5 or 10 lines, every winning hand on a line earns
// a multiplier for that line's next hand; the next hand's pay on the line is multiplied by it, and
// the multiplier is then replaced by what that hand earns (1 when it wins nothing). What a hand earns
// depends on the game's kind and the number of lines: one table per line count, held by the game's
// record (a game without tables does not offer the feature).

#include "rules/HandTable.h"

#include <array>
#include <cstdint>
#include <span>

namespace qn {

class GameType;

// The bet a line takes with the feature on, and the pay column its hands are paid from.
inline constexpr int kMultiplierCoinsPerLine = 10;
inline constexpr int kMultiplierPayCoins = 5;

// The multiplier each category earns; 0 where the category is not paid by the kind of game.
using MultiplierRow = std::array<uint8_t, kHandCategoryCount>;

struct MultiplierTables {
    MultiplierRow threeLines;
    MultiplierRow fiveLines;
    MultiplierRow tenLines;
};

// The tables of the kinds of games that offer the feature.
extern const MultiplierTables kJacksMultipliers;        // Jacks or Better, Bonus Poker Deluxe
extern const MultiplierTables kBonusMultipliers;        // Bonus Poker
extern const MultiplierTables kDoubleBonusMultipliers;  // Double Bonus, Double Double Bonus
extern const MultiplierTables kTripleDoubleMultipliers;
extern const MultiplierTables kDeucesMultipliers;

// The line counts the feature is played on: 3, 5 and 10.
std::span<const int> MultiplierLineCounts();
bool IsMultiplierLineCount(int lines);

bool OffersMultipliers(GameType type);
// The multiplier a winning hand of `category` earns on a game of `lines` lines; 1 where the game
// offers no feature, the line count is not one of MultiplierLineCounts(), or the category earns
// none.
int MultiplierEarned(GameType type, HandCategory category, int lines);

}  // namespace qn
