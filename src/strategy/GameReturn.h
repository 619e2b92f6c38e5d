#pragma once
// The return of a game under perfect play: every deal played with its best hold, weighted by how
// often it is dealt. Sums stay exact integers until the one division at the end, so the result
// does not depend on the number of threads.

#include "rules/GameVariants.h"
#include "strategy/HoldValues.h"

#include <array>
#include <cstdint>

namespace qn {

struct GameReturn {
    static constexpr int kMaxDrawn = 5;
    int coins = 0;
    int drawDeckSize = 0;  // cards left to draw from: 47, and one more a Joker
    int64_t deals = 0;     // every deal of the game
    RankWins wins{};       // credits each hand-rank code wins at this bet and pay table
    // Summed over every deal with its best hold, grouped by the number of cards drawn (which
    // fixes the number of equally likely draws): the win over every draw, and the draws ending
    // in each hand-rank code.
    std::array<int64_t, kMaxDrawn + 1> winSum{};
    std::array<std::array<int64_t, kRankCodeCount>, kMaxDrawn + 1> endings{};

    // Total expected win divided by the total bet.
    double Rate() const;
    // Probability that a hand ends in the code.
    double RankProbability(int code) const;
    // Standard deviation of one hand's result, in bets.
    double StandardDeviation() const;
};

// Throws std::invalid_argument when coins is outside 1..5; threads of 1 or more.
GameReturn ComputeReturn(GameType type, int coins, const HandTable& pays, int threads = 2);

}  // namespace qn
