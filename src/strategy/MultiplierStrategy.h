#pragma once
// Holds under next-hand multipliers, for a game played on N lines at two credits a coin a line
// (ten coins a line at Play Max).
//
// The model. Every line starts from the same deal and the same hold and draws on its own, so the
// lines' hands are independent given the hold. A line holding multiplier m is paid m times its
// win at the coins bet and earns, by the hand it ends in, the multiplier of its next hand. The value of
// a hold on lines carrying m_1..m_N is
//     sum over lines of [ m_i x (expected win of the hold) + (expected worth of what it earns) ],
// where worth(v) is the long-run value of starting a line's next hand with multiplier v,
// relative to starting it with 1. worth is solved, by relative value iteration, on one line whose
// multiplier is its state and whose holds are chosen as if every line carried its multiplier; it
// is exact for a game of one line and approximate for several, where the hold is shared and
// chosen by the total multiplier. As a hold's value then depends on the multipliers only through
// their total, so does the best hold.
//
// The returns are exact for the play they describe: the total multiplier is itself a Markov chain
// (the next total is the sum of N independent draws of what the hold earns), and its stationary
// distribution gives the long-run return of playing the best hold above at every total, and of
// the plain perfect hold (the best hold without multipliers) played with the feature on.

#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"
#include "rules/Multipliers.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qn {

// One hold of a deal under multipliers; credits at the strategy's coins a line.
struct MultiplierHold {
    uint8_t held = 0;         // bit i set: position i (0 = leftmost) is kept
    double expectedWin = 0;   // one line's expected win at multiplier 1
    double earnedWorth = 0;   // one line's expected worth of the multiplier it earns
    double value = 0;         // total multiplier x expectedWin + lines x earnedWorth
};

// A deal whose best hold under multipliers is not its plain best hold, at one total multiplier.
struct MultiplierException {
    FiveCards cards{};        // one deal of its suit class
    int32_t deals = 0;        // deals in the class
    uint8_t plainHeld = 0;    // the best hold without multipliers
    uint8_t bestHeld = 0;     // the best hold at this total
    double gain = 0;          // value of bestHeld minus value of plainHeld, credits for all lines
};

class MultiplierStrategy {
public:
    // Solved on first use for each game, line count, pay table and coins a line (seconds), then
    // shared read-only; safe from any thread. `coins` is the pay column (1..5); each costs two
    // credits a line. Throws std::invalid_argument when the game does not offer multipliers,
    // `lines` is not one of MultiplierLineCounts() or `coins` is outside 1..5.
    static const MultiplierStrategy& For(GameType type, int lines, const HandTable& pays,
                                         int coins = kMultiplierPayCoins);
    static const MultiplierStrategy& For(GameType type, int lines);
    // Whether For would answer at once.
    static bool IsSolved(GameType type, int lines, const HandTable& pays, int coins = kMultiplierPayCoins);

    MultiplierStrategy(GameType type, int lines, const HandTable& pays, int coins = kMultiplierPayCoins);

    GameType type() const { return m_type; }
    int lines() const { return m_lines; }
    int coins() const { return m_coins; }

    // Every hold of `deal` for the lines' current multipliers (one per line, each 1 or more),
    // best first; equal values keep the plain order of holds. Throws std::invalid_argument for a
    // wrong count of multipliers, a multiplier below 1 or a deal that is not five different
    // cards of the game.
    std::vector<MultiplierHold> Advice(const FiveCards& deal, std::span<const int> multipliers) const;

    // The multipliers a line can carry, rising (the first is 1), and the solved worth of each,
    // in credits relative to carrying 1.
    const std::vector<int>& multiplierValues() const { return m_values; }
    const std::vector<double>& worths() const { return m_worth; }

    // Long-run return per coin bet (two credits a line each): the best holds above, and the plain
    // perfect holds; and the mean multiplier a line carries under each.
    double perfectReturn() const { return m_perfect.rate; }
    double plainReturn() const { return m_plain.rate; }
    double perfectMeanMultiplier() const { return m_perfect.meanMultiplier; }
    double plainMeanMultiplier() const { return m_plain.meanMultiplier; }

    // Long-run return per coin bet of one fixed strategy: at every total, the holds that are best
    // at the total multiplier `total`.
    double FixedTotalReturn(int total) const;

    // The lowest and highest totals the lines' multipliers can add up to.
    int lowestTotal() const { return m_lines; }
    int highestTotal() const { return m_lines * m_values.back(); }

    // Deals whose best hold at the total multiplier `total` differs from their plain best hold,
    // the largest gain first.
    std::vector<MultiplierException> Exceptions(int total) const;

private:
    static constexpr std::size_t kMostValues = 8;
    // A hold that is best for some multiplier worth: not beaten in both expected win and the
    // multipliers it earns by another hold of the deal.
    struct Candidate {
        uint8_t held = 0;
        double win = 0;
        std::array<double, kMostValues> chance{};  // of earning each of m_values
    };
    // A deal class's candidates are m_candidates[firstCandidate, next deal's firstCandidate), in
    // the plain order of holds: the first is the plain best hold.
    struct Deal {
        uint32_t firstCandidate = 0;
        int32_t weight = 0;
        FiveCards cards{};
    };
    struct ChainResult {
        double rate = 0;
        double meanMultiplier = 0;
    };

    void CollectCandidates();
    void SolveWorth();
    double EarnedWorth(const Candidate& c) const;
    // Candidate of deal d played at total multiplier `total`.
    uint32_t BestAt(std::size_t d, int total) const;
    template <typename Choose>
    ChainResult RunChain(Choose choose) const;

    GameType m_type;
    int m_lines;
    HandTable m_pays;
    int m_coins;
    std::vector<int> m_values;
    std::vector<double> m_worth;
    std::vector<Deal> m_deals;             // with one more at the end closing the last's candidates
    std::vector<Candidate> m_candidates;
    ChainResult m_perfect;
    ChainResult m_plain;
};

}  // namespace qn
