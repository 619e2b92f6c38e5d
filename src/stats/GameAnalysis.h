#pragma once
// Strategy > Game Analysis: the chosen game at the coins bet (5 between hands) under perfect
// play: its return and the chance of ending a hand in each paying category, beside the credits
// the pay table gives for it.

#include "rules/GameVariants.h"

#include <QString>
#include <optional>
#include <vector>

namespace qn {

struct Round;
struct TrainerState;

struct AnalysisRow {
    QString label;   // "Royal Flush", ...
    QString pays;    // credits for the coins bet
    QString chance;  // "0.0025%"
};

struct GameAnalysisView {
    QString heading;     // "Jacks or Better 9/6, 5 coins"
    QString returnLine;  // "Return under perfect play: 99.54%"
    QString deviationLine;  // "Standard deviation of a hand: 4.4175 bets"
    std::vector<AnalysisRow> rows;
};

// Nothing without an analyser or a chosen game. Never waits: while the figures are computed the
// return and the chances read "…".
std::optional<GameAnalysisView> AnalyseChosenGame(const Round& round, TrainerState& trainer);

}  // namespace qn
