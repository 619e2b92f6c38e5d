#pragma once
// The arithmetic behind the statistics charts, free of any chart class: the credits of the
// session beside what perfect play and the game's long-run return expect, reduced to a few
// thousand points however long the session, and the hands made beside the hands expected.

#include "play/SessionHistory.h"
#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"

#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace qn {

struct GameStats;

struct ChartPoint {
    double hand = 0;  // hands into the session; 0 before the first
    double credits = 0;
    bool operator==(const ChartPoint&) const = default;
};

// Expected win per credit bet under perfect play, for a game type and coins bet.
using ReturnRate = std::function<double(GameType type, int coins)>;

// Per hand of the history, starting with the credits before its first hand. Credits added or
// cashed out between hands move all three lines alike, so the gaps between them are what the
// cards did: credits minus perfect is the luck plus the cost of mistakes, perfect minus long run
// how the deals compared with the average deal.
struct CreditsLines {
    double firstHand = 0;  // hand number of the first entry (the start)
    std::vector<double> credits;
    std::vector<double> perfect;  // start + sum of (best expected win - bet)
    std::vector<double> longRun;  // start + sum of bet x (return - 1); none without a return rate
};
CreditsLines CreditsLinesOf(const SessionHistory& history, const ReturnRate& returnRate);

// Beyond kReduceAbove values, a line of values at firstHand, firstHand + 1, ... is drawn through
// the first and the last value and, for each of at most kBuckets equal runs of hands, the
// lowest and the highest value in the order they came; otherwise every value.
inline constexpr std::size_t kReduceAbove = 4000;
inline constexpr std::size_t kBuckets = 1000;
std::vector<ChartPoint> ReducedLine(const std::vector<double>& values, double firstHand,
                                    std::size_t reduceAbove = kReduceAbove, std::size_t buckets = kBuckets);

// One paying category of the current game type: how often it was made, and how often perfect
// play expects it in as many hands.
struct CategoryBars {
    QString label;
    double made = 0;
    double expected = 0;
};
// `rankChance`: the chance of ending a hand in each hand-rank code under perfect play.
std::vector<CategoryBars> HandsMadeAndExpected(const GameStats& stats, const std::array<double, kRankCodeCount>& rankChance);

}  // namespace qn
