#pragma once
// The trainer's mistakes of a game, kept for review and drills: every draw made with a hold worth
// exactly less than the best, newest first. Holds of equal value are never mistakes.

#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace qn {

struct AdvisedHold;
struct HoldAdvice;

// The most mistakes a game keeps; older ones give way.
inline constexpr std::size_t kMaxMistakes = 1000;

struct TrainerMistake {
    GameType type{0};
    int coins = kMaxCoins;
    FiveCards deal{};
    unsigned held = 0;  // bit i: position i+1 kept, as the player drew
    unsigned best = 0;  // the best hold
    double cost = 0;    // best − held, in credits
    bool operator==(const TrainerMistake&) const = default;
};

// Puts `mistake` first and drops what lies beyond kMaxMistakes.
void RecordMistake(std::vector<TrainerMistake>& log, const TrainerMistake& mistake);

// The mistake of drawing `chosen` on `deal`, or nothing when it is worth as much as the best.
std::optional<TrainerMistake> MistakeOf(GameType type, int coins, const FiveCards& deal, const HoldAdvice& advice,
                                        const AdvisedHold& chosen);

// The mistakes of one game, newest first.
std::vector<TrainerMistake> MistakesOfGame(const std::vector<TrainerMistake>& log, GameType type);

}  // namespace qn
