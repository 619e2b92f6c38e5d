#pragma once
// What random play knows beside the engine, and the rules it checks after each step.

#include "play/Game.h"
#include "rules/GameVariants.h"
#include "support/FakeHost.h"
#include "table/TableModel.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qn::test {

// The player's side of the game: what was chosen and what the round so far has cost.
struct RandomPlayModel {
    QString playing;              // id of the game the player chose
    int hands = 1;                // hands a round the player chose
    int64_t leftGame = 0;         // credits cashed out of this game
    int64_t bank = 0;             // what the Credit Bank must hold
    bool roundOpen = false;       // coins bet on a round not yet over
    int64_t roundPlayedStart = 0;  // vAmtPlayed before the round's first coin
    int64_t roundWonStart = 0;     // vAmtWon before the round was paid
    std::optional<GameType> dealtOn;  // the record the round was dealt on
    int64_t roundPaid = 0;         // what the draw paid, before any Double Up
    int roundCoins = 0;            // coins a hand the round was drawn with
    int64_t roundCoinCost = 1;     // credits each coin of the open round cost, every hand's share
    // PAID shows the win a game file read with coins bet kept, which a losing round leaves there,
    // until a bet or a paying round replaces it.
    bool paidFromFile = false;

    // Next-hand multipliers, followed here apart from the game's round (RandomPlayMultipliers.h).
    bool multipliersChecked = false;  // the player's Options › Multipliers check
    bool multipliersStored = false;   // the check in the settings, which a program started afresh reads
    std::vector<int> lineMultipliers;  // what each line carries into its next hand; empty: every line 1
    std::optional<GameType> linesEarnedOn;  // the record the lines' multipliers belong to
    // Each line's multiplier applied and earned in the drawn round still on the table; empty when
    // no drawn round is shown.
    std::vector<LineMultiplierBadge> roundShown;
};

// The engine's figures just before a step.
struct Observation {
    std::size_t messages = 0;
    int16_t gameState = 0;
    bool doubleUp = false;  // an offer or a Double Up under way
    int64_t points = 0;
    int64_t amtAdded = 0;
    int64_t amtPlayed = 0;
    int64_t amtWon = 0;
    int64_t bank = 0;
};
Observation Observe(Game& game, std::size_t messages);

// The table is in a round: coins bet and not yet paid.
bool RoundIsOpen(const GameState& s);

// Everything a game file keeps, as lines to compare; PAID only `withPaid`: the file keeps the last
// round's win, which PAID shows only while no bet or file has replaced it.
using GameSnapshot = QStringList;
GameSnapshot SnapshotOf(const Game& game, bool withPaid);
// The first line that differs, or nothing.
std::optional<QString> DifferenceBetween(const GameSnapshot& before, const GameSnapshot& after);

// A message since `from` that is no message for a player: no text or title, a bare error number.
std::optional<QString> MessageFault(const std::vector<ShownMessage>& messages, std::size_t from);
// CREDITS shows the credits; within a round COINS shows the coins bet.
std::optional<QString> MeterFault(const Game& game);
// The PAID meter shows what was paid.
std::optional<QString> PaidMeterFault(const Game& game);
// Credits added and won equal credits played, cashed out and on the meter; the bank moved only by
// cashing out and adding from it. Updates the model's bank and cashed-out credits.
std::optional<QString> ConservationFault(Game& game, RandomPlayModel& model, const Observation& before);
// After a draw: the round had its hands, and paid what the pays of the record it was dealt on say
// for every hand, times the multiplier the model says its line carried. Moves the model's lines on
// to what each hand earned.
std::optional<QString> DrawFault(const Game& game, RandomPlayModel& model);
// After the round ended: it cost its coins at the price they were bet at (coins x hands, twice
// that with multipliers in play), and what was won is what was paid, after any Double Up.
std::optional<QString> RoundEndFault(const Game& game, const RandomPlayModel& model);

}  // namespace qn::test
