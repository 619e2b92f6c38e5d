#pragma once
// The soak: plays many hands of one game unattended through the player's own input path (the "$"
// button when the credits run out, Bet One or Play Max, holds, Draw, the Double Up offer and pick)
// with a SoakHost, and after every hand checks the rules that must hold between hands: the
// credits balance against what was added, bet and won; the statistics count every hand and every
// win; no card repeats on the table; the meters show the values; the table is between hands.
// A run is a function of its seed: the same seed plays the same hands and gives the same figures.

#include "rules/Cards.h"
#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <variant>
#include <vector>

class QTextStream;

namespace qn {

// Which of the dealt cards to hold (index 0 is position 1).
using Holds = std::array<bool, 5>;
// A strategy that names the best holds for a dealt hand of the game.
using HoldChooser = std::function<Holds(const FiveCards& dealt, GameType type)>;
// A strategy that names the best holds for a dealt hand when each line carries a multiplier into
// its hand (one a line, the player's first).
using MultiplierHoldChooser =
    std::function<Holds(const FiveCards& dealt, GameType type, std::span<const int> multipliers)>;

struct SoakOptions {
    GameType type = StartUpGameOrder().front();
    int64_t hands = 0;  // hands to play in all; rounds of handsPerRound until they are played
    uint64_t seed = 0;
    // Without a chooser every hold is random; with one, that share of the hands (0..1) is held
    // the chooser's way and the rest at random.
    HoldChooser bestHolds;
    double bestHoldShare = 0.0;
    // Plays as a perfect player would: Play Max, the chooser's holds and No to every Double Up,
    // so the observed return estimates the game's perfect-play return at five coins.
    bool perfectPlay = false;
    int handsPerRound = 1;  // hands dealt from each deal
    // Options › Multipliers turned on before play (handsPerRound 3, 5 or 10 on a game that offers
    // them): every round bets Play Max, and perfect play holds by multiplierHolds.
    bool multipliers = false;
    MultiplierHoldChooser multiplierHolds{};
};

// The rounds of a batch for the return's standard error with multipliers.
inline constexpr int kReturnBatchRounds = 100;

struct SoakFigures {
    int64_t hands = 0;
    int handsPerRound = 1;
    int64_t creditsAdded = 0;
    int64_t creditsBet = 0;
    int64_t creditsWon = 0;
    int64_t handsWon = 0;
    int64_t doubleUpsTaken = 0;
    int64_t bestHoldHands = 0;
    double creditsWonSquared = 0;  // the sum of each round's win squared, for the return's spread
    bool multipliers = false;
    std::vector<int64_t> batchWins;  // credits won in each whole batch of kReturnBatchRounds rounds
    int deckSize = 52;
    std::array<int64_t, kHighestCardCode + 1> newDealCards{};  // how often each card code came up in a new deal
};

// Pearson's statistic of the new deals' card counts against an even deck, and its degrees of
// freedom. Five different cards a deal vary less than five independent draws, so the sum is
// scaled by (N - 1) / (N - 5) to follow the chi-square law with N - 1 degrees of freedom.
struct CardChiSquare {
    double statistic = 0;
    int degreesOfFreedom = 0;
};
CardChiSquare NewDealChiSquare(const SoakFigures& figures);
// A fair deck gives a statistic beyond this upper tail once in 10,000 runs.
inline constexpr double kCardCheckTail = 0.0001;
// A perfect-play soak whose return lies further than this many standard errors from the exact
// one fails.
inline constexpr double kReturnCheckStandardErrors = 4.0;

// The first broken rule: which hand (1-based) and what was wrong.
struct SoakFault {
    int64_t hand = 0;
    QString rule;
};

std::variant<SoakFigures, SoakFault> RunSoak(const SoakOptions& options);

// The figures as the soak command prints them, one "name: value" line each.
QStringList SoakReport(const SoakOptions& options, const SoakFigures& figures);

// What the perfect-play soak needs from the strategy engine: the best holds of a deal and the
// game's exact return under perfect play at five coins; with multipliers, the best holds for the
// lines' multipliers and the exact long-run return per coin at ten coins a line.
struct PerfectPlayer {
    HoldChooser bestHolds;
    std::function<double(GameType type)> returnRate;
    MultiplierHoldChooser multiplierHolds{};
    std::function<double(GameType type, int lines)> multiplierReturn{};
};

// The standard error of the observed return, from the spread of the wins per round (the hands
// of a round share their deal, so they are not independent); with multipliers, from the spread of
// the batches' wins (BatchReturnStandardError).
double ReturnStandardError(const SoakFigures& figures);
// A round's multipliers come from the round before, so rounds are not independent: the spread of
// the wins of batches of kReturnBatchRounds rounds (as good as independent) gives the standard
// error instead. 0 with fewer than two batches.
double BatchReturnStandardError(const SoakFigures& figures);

// quintaro-analyze soak GAME HANDS [--hands N] [--seed S] [--perfect-play] [--multipliers]: plays
// HANDS hands in rounds of N (1, 3, 5, 10, 50 or 100; 1 without the option), prints the figures
// and the hands per second and returns 0, or prints the first broken rule with the seed and hand to replay it
// and returns 1; bad arguments return 2. It also returns 1 when the new deals' card counts are
// beyond the chi-square check's tail. With --perfect-play (which needs `perfect`) the soak plays
// perfectly, prints the exact return and how many standard errors the observed return lies from
// it, and returns 1 beyond kReturnCheckStandardErrors. --multipliers (N 3, 5 or 10 and a game
// that offers them) plays with Options › Multipliers on, checks every line's pay and multiplier
// after each round, and with --perfect-play compares with the exact return of multiplier play.
int RunSoakCommand(const QStringList& args, QTextStream& out, QTextStream& err,
                   const PerfectPlayer* perfect = nullptr);

}  // namespace qn
