#pragma once
// What the trainer asks of a strategy analyser, kept to the few facts it needs: the expected win
// of each hold of a dealt hand as an exact fraction, best first, and a game's return under
// perfect play. The game plugs an analyser in; tests plug in scripted ones.
//
// A hold is a mask of the five positions: bit i-1 set means position i is held.

#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

namespace qn {

struct AdvisedHold {
    unsigned mask = 0;
    int64_t winSum = 0;     // credits won, summed over every possible draw
    int64_t drawCount = 1;  // how many draws there are

    double Credits() const { return static_cast<double>(winSum) / static_cast<double>(drawCount); }
};

// Exact comparison of expected wins: equal values are equal, however they were reached.
bool WorthLess(const AdvisedHold& a, const AdvisedHold& b);
// best - chosen, in credits.
double CostOf(const AdvisedHold& chosen, const AdvisedHold& best);

struct HoldAdvice {
    HoldAdvice() = default;
    explicit HoldAdvice(std::vector<AdvisedHold> ranked) : holds(std::move(ranked)) {}

    std::vector<AdvisedHold> holds;  // every hold of the deal, best first

    // Set for a deal played on lines that carry next-hand multipliers (one per line). Each hold's
    // value is then its worth to the whole round: every line's expected pay with its multiplier,
    // and the worth of the multipliers the hold earns for the lines' next hand.
    std::vector<int> multipliers;
    double bestWinPerHand = 0;  // with multipliers: the best hold's expected pay per hand
    unsigned plainBest = 0;     // with multipliers: the best hold of the deal without them

    const AdvisedHold& Best() const { return holds.front(); }
    // The value of a hold; a hold the advice lacks is worth nothing.
    AdvisedHold Of(unsigned mask) const;
    // What a perfect player expects one hand of the deal to pay.
    double BestExpectedWin() const { return multipliers.empty() ? Best().Credits() : bestWinPerHand; }
};

// Advice for a deal of `type` with `coins` (1..5) bet.
using HoldAdvisor = std::function<HoldAdvice(GameType type, int coins, const FiveCards& hand)>;
// Advice for a deal of `type` with `coins` (1..5) bet on lines carrying `multipliers`.
using MultiplierAdvisor =
    std::function<HoldAdvice(GameType type, int coins, const FiveCards& hand, const std::vector<int>& multipliers)>;

// A game's figures under perfect play at a number of coins.
struct PerfectPlay {
    double returnRate = 0;                 // expected win per credit bet
    std::array<double, kRankCodeCount> rankChance{};  // chance of ending a hand in each hand-rank code
    double deviation = 0;                  // standard deviation of one hand's result, in bets
};
using PerfectPlayAnalyser = std::function<PerfectPlay(GameType type, int coins)>;

// What a bankroll needs, for a player who bets the same coins on every hand, plays perfectly and
// never takes Double Up: the chance of being left with less than the bet within some hands, and
// for a few chances the fewest starting credits that keep going broke at most that likely.
struct BankrollFigures {
    struct Bankroll {
        double chance = 0;
        int64_t credits = 0;
    };
    double ruin = 0;
    std::vector<Bankroll> bankrolls;  // the smallest chance first
};
struct BankrollAnalyser {
    int maxHands = 0;  // the most hands it works out
    // From the game's perfect-play figures at the coins; credits at least the coins, hands 1..maxHands.
    // Nothing when `stop` was asked before the figures were made.
    std::function<std::optional<BankrollFigures>(GameType type, int coins, const PerfectPlay& play, int64_t credits,
                                                 int hands, std::stop_token stop)>
        figures;
};

}  // namespace qn
