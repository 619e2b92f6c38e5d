#pragma once
// The exact value of every hold of a dealt hand: for each of the 32 ways to keep some of the five
// cards, the win summed over every possible draw, as the game pays it, in whole credits.

#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"
#include "strategy/DrawCounts.h"

#include <array>
#include <cstdint>

namespace qn {

// Credits won by each hand-rank code for one bet: the game's own WinAmount for the row the code
// pays on, 0 for a code that pays nothing in the game.
using RankWins = std::array<int64_t, kRankCodeCount>;
// Throws std::invalid_argument when coins is outside 1..5.
RankWins WinsFor(GameType type, int coins, const HandTable& pays);

struct HoldValue {
    uint8_t held = 0;  // bit i set: position i (0 = leftmost) is kept
    int64_t winSum = 0;        // credits summed over every draw
    int64_t winSquareSum = 0;  // squares of the wins, summed over every draw
    int64_t draws = 0;         // equally likely draws: C(cards left, cards drawn)
    RankTally endings{};       // draws ending in each hand-rank code

    double ExpectedWin() const { return static_cast<double>(winSum) / static_cast<double>(draws); }
    double WinVariance() const;
    int HeldCount() const;
};

// The order of holds, best first: the higher expected win; among exactly equal ones the smaller
// variance, then the one keeping more cards, then the one whose held positions come first from
// the left. Exact: integers cross-multiplied, no rounding.
bool IsBetterHold(const HoldValue& a, const HoldValue& b);

using AllHolds = std::array<HoldValue, 32>;

// Values the holds of dealt hands for one game, bet and pay table. Cheap to make: the shared
// DrawCounts of the game are built on first use. Const calls are safe from several threads.
class HoldEvaluator {
public:
    HoldEvaluator(GameType type, int coins);
    HoldEvaluator(GameType type, int coins, const HandTable& pays);

    // Every hold of `deal`, best first. Throws std::invalid_argument for a deal that is not five
    // different cards of the game.
    AllHolds RankedHolds(const FiveCards& deal) const;
    // Every hold of `deal`, indexed by its held mask.
    AllHolds HoldsByMask(const FiveCards& deal) const;
    // The value of keeping the positions in `held` (bits 0..4).
    HoldValue ValueOf(const FiveCards& deal, unsigned held) const;
    // The best hold alone, as RankedHolds()[0], without sorting the rest.
    HoldValue BestHold(const FiveCards& deal) const;

    GameType type() const { return m_type; }
    const RankWins& wins() const { return m_wins; }

private:
    GameType m_type;
    const DrawCounts& m_counts;
    RankWins m_wins;
};

}  // namespace qn
