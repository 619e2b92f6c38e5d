#pragma once
// The trainer's part of a game: the analyser plugged in, the advice for the hand on the table,
// and the strategy score, which belongs to the game like its other statistics and is stored in
// its file.

#include "play/HoldAdvice.h"
#include "play/MistakeLog.h"
#include "play/PerfectPlayFigures.h"
#include "play/StrategyTables.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qn {

struct StrategyScore {
    int64_t decisions = 0;  // drawn hands
    int64_t mistakes = 0;   // draws with a hold worth less than the best
    double cost = 0;        // sum of best - chosen over the mistakes, in credits
    bool operator==(const StrategyScore&) const = default;
};

struct TrainerState {
    HoldAdvisor advisor;           // none: no advice, no score
    // Advice for lines carrying next-hand multipliers; none: the plain advisor's stands in.
    MultiplierAdvisor multiplierAdvisor;
    PerfectPlayAnalyser analyser;  // none: no perfect-play figures
    BankrollAnalyser bankroll;     // no figures function: no bankroll figures
    // Whether the advisor answers a game at once; none: always. When it would take long, the
    // advice is made on `background` while the game goes on.
    std::function<bool(GameType)> adviceReady;
    // The same for multiplier advice, by game, coins and lines; none: always.
    std::function<bool(GameType, int coins, int lines)> multiplierAdviceReady;
    BackgroundWork* background = nullptr;  // where the strategy's slow work runs; none: in the call
    PerfectPlayFigures figures;            // what the analyser has answered, per game and bet
    std::shared_ptr<StrategyTables> tables;  // none: hints quote no table

    // What advice is asked for: a deal at a bet, on lines carrying these multipliers (none: plain).
    struct AdviceKey {
        GameType type;
        int coins;
        FiveCards hand;
        std::vector<int> multipliers;
        bool operator==(const AdviceKey&) const = default;
    };
    // The advice and the deal it was made for.
    struct DealAdvice {
        AdviceKey key;
        HoldAdvice advice;
    };
    std::optional<DealAdvice> dealAdvice;

    // Advice being made in the background. A deal drawn before its advice arrived is scored, and
    // its best expected win recorded, when the advice comes.
    struct AwaitedAdvice {
        int id;
        AdviceKey key;
        std::optional<unsigned> drawnHold;  // the hold it was drawn with
        int64_t handNumber = 0;             // its number in the session history once drawn
        int hands = 1;                      // hands the round played from the deal
    };
    std::vector<AwaitedAdvice> awaitedAdvice;
    int nextAwaitedId = 0;

    StrategyScore score;
    std::vector<TrainerMistake> mistakes;  // newest first, kept with the score
};

// The figures of `type` at `coins`, or nothing until they arrive (see PerfectPlayFigures).
inline std::optional<PerfectPlay> FindPerfectPlay(TrainerState& trainer, GameType type, int coins)
{
    return trainer.figures.Find(trainer.analyser, trainer.background, type, coins);
}

}  // namespace qn
