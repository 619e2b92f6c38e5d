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
#include <utility>
#include <vector>

namespace qn {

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
// Every game type and bet the history holds hands of, each once.
std::vector<std::pair<GameType, int>> GamesAndBetsOf(const SessionHistory& history);

// Beyond kReduceAbove values, a line of values at firstHand, firstHand + 1, ... is drawn through
// the first and the last value and, for each of at most kBuckets equal runs of hands, the
// lowest and the highest value in the order they came; otherwise every value.
inline constexpr std::size_t kReduceAbove = 4000;
inline constexpr std::size_t kBuckets = 1000;
std::vector<ChartPoint> ReducedLine(const std::vector<double>& values, double firstHand,
                                    std::size_t reduceAbove = kReduceAbove, std::size_t buckets = kBuckets);

// One paying category of a game type: how often its hands made it, and how often perfect play
// expects it in the same hands.
struct CategoryBars {
    QString label;
    int64_t made = 0;
    double expected = 0;
};
struct HandsBars {
    std::vector<CategoryBars> bars;  // best hand first
    bool expectedKnown = true;       // false while a bet's chances are still being computed
};
// The chance of ending a hand in each hand-rank code under perfect play at `coins`, or nothing
// while it is unknown.
using RankChancesAt = std::function<std::optional<std::array<double, kRankCodeCount>>(int coins)>;
// The hands of `type` in the history only, each expected with the chances of its own bet.
HandsBars HandsMadeAndExpected(const SessionHistory& history, GameType type, const RankChancesAt& chances);

}  // namespace qn
