#pragma once
// A strategy table: a ranked list of hold patterns. A deal is played by the first line whose
// pattern it contains; where the line's pattern fits several holds of the deal, the line says
// which to keep (the higher or the lower cards). Every table ends, in each wild-card section, with
// a line that every deal of that section contains, so every deal is decided.

#include "rules/GameVariants.h"
#include "strategy/HoldPatterns.h"
#include "strategy/StrategyDeals.h"

#include <QString>
#include <optional>
#include <vector>

namespace qn {

enum class StrategyTier { Beginner, Standard, Expert };
inline constexpr int kStrategyTiers = 3;

// The longest table of each tier.
int MaxLines(StrategyTier tier);
PatternLevel LevelOf(StrategyTier tier);
// "beginner", "standard", "expert" (the command line's words).
const char* TierName(StrategyTier tier);
std::optional<StrategyTier> TierFromName(const QString& name);

struct StrategyLine {
    HoldPattern pattern;
    bool keepLowest = false;  // where the pattern fits several holds: keep the lower cards
    QString text;
    double loss = 0;  // this line's share of the table's loss, as a fraction of the bet
};

struct StrategyTable {
    GameType type{0};
    int coins = kMaxCoins;
    HandTable pays{};
    StrategyTier tier = StrategyTier::Standard;
    std::vector<StrategyLine> lines;
    double perfectReturn = 0;
    double returnRate = 0;  // exact, over every deal
    double loss = 0;        // perfectReturn − returnRate
};

struct TableHold {
    unsigned held = 0;  // bit i: position i kept
    int line = 0;       // 1 = the first line
};

// The hold the table makes for `deal` (five different cards of the game), or nothing when no
// line matches.
std::optional<TableHold> LineFor(const StrategyTable& table, const FiveCards& deal);

struct StrategyResult {
    double perfectReturn = 0;
    double returnRate = 0;
    double loss = 0;
    std::vector<double> lineLoss;    // per line, as a fraction of the bet
    int64_t undecidedDeals = 0;      // deals no line matches
    int64_t unresolvedDeals = 0;     // deals whose line leaves holds of equal ranks and other values
};

// The deals (indices into `deals`) the table plays for less than their pay although perfect
// play keeps them whole and they pay at least as much as a straight flush: none in a table a
// player can trust.
std::vector<std::size_t> BrokenKeptHands(const StrategyTable& table, const StrategyDeals& deals);

// Plays the table over every deal, exactly. `deals` must be of the table's game, bet and pays.
StrategyResult EvaluateStrategy(const StrategyTable& table, const StrategyDeals& deals);

// The most an Expert table may lose, as a fraction of the bet, before its words are said not to
// express the pay table well.
inline constexpr double kExpressibleLoss = 0.01;

// For an Expert table that loses more than kExpressibleLoss: "The strategy words cannot express
// this pay table well: the Expert table loses X % of a bet."; empty for any other table.
QString WordsFallShortText(const StrategyTable& table);

// The text of a line: the pattern's words and, where it can fit several holds, the rule.
QString LineText(const PatternRules& rules, HoldPattern pattern, bool keepLowest);

}  // namespace qn
