#pragma once
// The soak: plays many hands of one game unattended through the player's own input path (the "$"
// button when the credits run out, Bet One or Play Max, holds, Draw, the Double Up offer and pick)
// with a SoakHost, and after every hand checks the rules that must hold between hands: the
// credits balance against what was added, bet and won; the statistics count every hand and every
// win; no card repeats on the table; the meters show the values; the table is between hands.
// A run is a function of its seed: the same seed plays the same hands and gives the same figures.

#include "engine/GameTypes.h"
#include "engine/HandEvaluator.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <variant>

class QTextStream;

namespace qn {

// Which of the dealt cards to hold (index 0 is position 1).
using Holds = std::array<bool, 5>;
// A strategy that names the best holds for a dealt hand of the game.
using HoldChooser = std::function<Holds(const FiveCards& dealt, GameType type)>;

struct SoakOptions {
    GameType type = GameType::JacksOrBetter85;
    int64_t hands = 0;
    uint64_t seed = 0;
    // Without a chooser every hold is random; with one, that share of the hands (0..1) is held
    // the chooser's way and the rest at random.
    HoldChooser bestHolds;
    double bestHoldShare = 0.0;
};

struct SoakFigures {
    int64_t hands = 0;
    int64_t creditsAdded = 0;
    int64_t creditsBet = 0;
    int64_t creditsWon = 0;
    int64_t handsWon = 0;
    int64_t doubleUpsTaken = 0;
    int64_t bestHoldHands = 0;
};

// The first broken rule: which hand (1-based) and what was wrong.
struct SoakFault {
    int64_t hand = 0;
    QString rule;
};

std::variant<SoakFigures, SoakFault> RunSoak(const SoakOptions& options);

// The figures as the soak command prints them, one "name: value" line each.
QStringList SoakReport(const SoakOptions& options, const SoakFigures& figures);

// quintaro-analyze soak GAME HANDS [--seed S]: prints the figures and the hands per second and
// returns 0, or prints the first broken rule with the seed and hand to replay it and returns 1;
// bad arguments return 2.
int RunSoakCommand(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace qn
