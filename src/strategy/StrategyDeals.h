#pragma once
// Every deal of a game, up to the suits, with what a strategy table needs to play it: the exact
// value of each of its 32 holds and, at each pattern level, the patterns it contains with the hold
// each one makes. Built once per game, bet and pay table; every table of the game is then played
// over every deal in milliseconds, exactly.
//
// Values are whole numbers on one scale: a hold's credits summed over its draws, times
// scale / (its number of draws), so holds drawing different numbers of cards compare and add
// without rounding. A deal's expected win is value / scale.

#include "rules/GameVariants.h"
#include "strategy/HoldPatterns.h"
#include "strategy/SuitClasses.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <stop_token>
#include <vector>

namespace qn {

// One pattern a deal contains, and the hold it makes under each rule for several matches.
struct PatternChoice {
    uint16_t pattern = 0;  // index into StrategyDeals::Level::patterns
    uint8_t highest = 0;   // held mask when the higher cards are kept
    uint8_t lowest = 0;    // held mask when the lower cards are kept
    // The rule leaves a choice between holds of the same ranks that differ in value.
    bool unresolvedHighest = false;
    bool unresolvedLowest = false;
};

// Thrown by the strategy's slow making (the deals' values, a table's search) when asked to stop.
struct StrategyStopped : std::runtime_error {
    StrategyStopped() : std::runtime_error("the strategy's making was stopped") {}
};

class StrategyDeals {
public:
    struct Level {
        std::vector<HoldPattern> patterns;  // every pattern some deal contains
        std::vector<uint32_t> firsts;       // deal d's choices: choices[firsts[d] .. firsts[d + 1])
        std::vector<PatternChoice> choices;
    };

    // Throws StrategyStopped once `stop` is asked: the values take seconds.
    StrategyDeals(GameType type, int coins, const HandTable& pays, int threads = 2, std::stop_token stop = {});

    GameType type() const { return m_type; }
    int coins() const { return m_coins; }
    const HandTable& pays() const { return m_pays; }
    const PatternRules& rules() const { return m_rules; }
    int64_t scale() const { return m_scale; }
    int64_t dealCount() const { return m_dealCount; }  // every deal: 2,598,960 or 2,869,685

    std::size_t size() const { return m_classes.size(); }
    const DealClass& deal(std::size_t d) const { return m_classes[d]; }
    int64_t value(std::size_t d, unsigned held) const { return m_values[d][held]; }
    int64_t best(std::size_t d) const { return m_best[d]; }
    // The dealt hand pays at least as much as a straight flush and perfect play keeps it whole:
    // no table may play it for less than its pay.
    bool keptWhole(std::size_t d) const { return m_keptWhole[d] != 0; }
    int64_t perfectSum() const { return m_perfectSum; }  // Σ deals × best over every deal
    const Level& level(PatternLevel level) const { return m_levels[static_cast<std::size_t>(level)]; }

    // Σ weight × value / (scale × deals × coins): the return of a sum of weighted values.
    double Rate(int64_t weightedValues) const;
    // The return under perfect play.
    double PerfectRate() const;

private:
    GameType m_type;
    int m_coins;
    HandTable m_pays;
    PatternRules m_rules;
    int64_t m_scale = 1;
    int64_t m_dealCount = 0;
    int64_t m_perfectSum = 0;
    std::vector<DealClass> m_classes;
    std::vector<std::array<int64_t, 32>> m_values;
    std::vector<int64_t> m_best;
    std::vector<uint8_t> m_keptWhole;
    std::array<Level, kPatternLevels> m_levels;
};

}  // namespace qn
