#pragma once
// A snapshot of the current game's statistics as the statistics dialog shows them, and the lines
// that both the dialog and the report are made of. Taken once when the dialog opens; later play
// does not change it.

#include "play/TrainerState.h"
#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"
#include "rules/HandTable.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qn {

struct GameState;
struct Table;
struct Menus;

struct GameStats {
    QString sGameTitle;  // the game file's title, or "[untitled]"
    QString caption;     // "Game Statistics for " + sGameTitle
    QString sGameName;   // "9/6 Jacks Or Better", ...; empty when no game type is marked
    std::optional<GameType> gameType;

    int64_t vHandsPlayed = 0;
    int64_t vHandsWon = 0;
    int64_t vAmtPlayed = 0;
    int64_t vAmtWon = 0;
    HandCounts udtHandCount{};

    double vOdds = 0;      // hands played per hand won; 0 with no hand won
    int16_t iOddsOne = 0;  // the "1" of "1 in 2.50"; 0 with no hand won
    double vReturn = 0;    // credits won per credit played; 0 with nothing played

    StrategyScore score;
    int perfectPlayCoins = kMaxCoins;        // PerfectPlayCoins of the bet
    std::optional<double> perfectPlayReturn;  // nothing without an analyser or while computed
    bool perfectPlayPending = false;          // being computed: shows "…"
};

// Never waits for the perfect-play return: while it is computed the snapshot says so.
GameStats TakeGameStats(const GameState& state, const Table& table, TrainerState& trainer);
// Takes the perfect-play return into the snapshot if it has arrived since.
void TakePerfectPlayReturn(TrainerState& trainer, GameStats& stats);

// The text after "<application title> - " in the main window's caption.
QString GameTitleFromCaption(const QString& caption, const QString& appTitle);
QString GameNameOf(std::optional<GameType> type);

// One line of the summary block; a blank line has an empty label and value.
struct SummaryLine {
    QString label;
    QString value;
};
// Hands played and won, odds, a blank line, credits played and won, return in percent.
std::vector<SummaryLine> SummaryLines(const GameStats& stats);

// The strategy score under the category rows: decisions, mistakes, their cost and the game's
// return under perfect play at the coins bet.
std::vector<SummaryLine> StrategyLines(const GameStats& stats);

// One winning-hand category of the current game type.
struct CategoryLine {
    QString label;
    QString count;    // plain digits, no grouping
    QString percent;  // share of the hands won, "0.00%"
};
std::vector<CategoryLine> CategoryLines(const GameStats& stats);

// The categories a game type shows, best hand first; none for no game type.
std::span<const StatsRow> CategoryRowsOf(std::optional<GameType> type);

// The bet the perfect-play figures are taken at: the coins bet, or kMaxCoins between hands.
int PerfectPlayCoins(int coinsBet);

// The chance of ending a hand in `category` of `type`, from the chance of each hand-rank code.
double CategoryChance(GameType type, HandCategory category, const std::array<double, kRankCodeCount>& rankChance);

}  // namespace qn
