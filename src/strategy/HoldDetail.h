#pragma once
// What a hold's draws end in, row by row of the game's pay table, and the figures that follow
// from those counts: the expected win, its standard deviation and the chance of a paying hand.

#include "rules/GameVariants.h"
#include "strategy/HoldValues.h"

#include <cstdint>
#include <vector>

namespace qn {

struct HoldDetail {
    // Index 0: draws ending in no paying hand; index i: draws ending in pay-table row i, the top
    // row being 1. Every hand-rank code a row pays on is counted in it.
    std::vector<int64_t> rowDraws;
    // Credits each row wins for the bet (index 0 wins nothing).
    std::vector<int64_t> rowWins;

    int64_t Draws() const;
    int64_t WinSum() const;
    double ExpectedWin() const;
    double WinDeviation() const;  // standard deviation of the win in credits
    double WinChance() const;     // share of the draws winning more than nothing
};

// The detail of `hold`, as valued by `evaluator` (its game, bet and pays).
HoldDetail DetailOf(const HoldEvaluator& evaluator, const HoldValue& hold);

}  // namespace qn
