#pragma once
// Records every finished hand in the session's history. The draw notes the value of the dealt
// hand before any card is replaced; the end of the hand adds the record once the win is paid in.

#include "engine/GameTypes.h"
#include "engine/HandEvaluator.h"
#include "stats/SessionHistory.h"

#include <array>
#include <functional>
#include <optional>

namespace qn {

struct Game;

// The best expected win of a dealt hand (card codes) with `coins` bet, in credits.
using DealValuer = std::function<double(GameType type, int coins, const FiveCards& deal)>;

// A game type's figures under perfect play at a number of coins.
struct PerfectPlayFigures {
    double returnRate = 0;                // expected win per credit bet
    std::array<double, 14> rankChance{};  // chance of ending a hand in each hand-rank code
};
using PerfectPlayAnalysis = std::function<PerfectPlayFigures(GameType type, int coins)>;

struct SessionRecording {
    SessionHistory history;
    DealValuer bestExpectedWin;            // plugged in by the game; none: the win stands in
    PerfectPlayAnalysis perfectPlay;       // plugged in by the game; none: no expectations drawn
    std::optional<double> drawnDealValue;  // of the hand being drawn
};

// Draw, before any card is replaced: values the dealt hand on the table.
void NoteDealDrawn(Game& game);
// The end of a hand, after the win (after any Double Up) is paid into the credits.
void RecordFinishedHand(Game& game);
// New Game and opening a game start a new session.
void StartNewSession(Game& game);

}  // namespace qn
