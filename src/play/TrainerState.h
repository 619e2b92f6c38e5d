#pragma once
// The trainer's part of a game: the analyser plugged in, the advice for the hand on the table,
// and the strategy score, which belongs to the game like its other statistics and is stored in
// its file.

#include "play/HoldAdvice.h"

#include <cstdint>
#include <optional>

namespace qn {

struct StrategyScore {
    int64_t decisions = 0;  // drawn hands
    int64_t mistakes = 0;   // draws with a hold worth less than the best
    double cost = 0;        // sum of best - chosen over the mistakes, in credits
    bool operator==(const StrategyScore&) const = default;
};

struct TrainerState {
    HoldAdvisor advisor;           // none: no advice, no score
    PerfectPlayAnalyser analyser;  // none: no perfect-play figures

    // The advice and the deal it was made for.
    struct DealAdvice {
        GameType type;
        int coins;
        FiveCards hand;
        HoldAdvice advice;
    };
    std::optional<DealAdvice> dealAdvice;

    StrategyScore score;
};

}  // namespace qn
