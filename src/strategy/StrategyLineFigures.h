#pragma once
// What each line of a strategy table does over every deal: how many deals it decides (the deals
// whose first matching line it is), what it loses on them against perfect play, and one deal it
// decides to show a player. Read from the deals' precomputed choices, so it takes milliseconds.

#include "rules/HandEvaluator.h"
#include "strategy/StrategyDeals.h"
#include "strategy/StrategyTable.h"

#include <cstdint>
#include <vector>

namespace qn {

struct LineFigures {
    int64_t decidedDeals = 0;  // of every deal of the game, suits told apart
    double share = 0;          // decidedDeals / every deal
    double cost = 0;           // perfect play's win minus the line's on those deals, per bet
    bool hasExample = false;   // false only for a line that decides no deal
    FiveCards example{};       // a deal the line decides ...
    unsigned held = 0;         // ... and the hold it makes there (bit i: position i kept)
};

// One entry per line of `table`, in order. `deals` must be of the table's game, bet and pays. The
// example is the most frequent deal of its kind on which the line's hold is also the best one,
// or, where there is none, the line's most frequent deal.
std::vector<LineFigures> FiguresOfLines(const StrategyTable& table, const StrategyDeals& deals);

}  // namespace qn
