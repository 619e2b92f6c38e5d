/*
 * Keeps the trainer's log of mistakes, finds whether a hold drawn was one, and picks out one
 * game's entries while keeping their order.
 */
#include "play/MistakeLog.h"

#include "play/HoldAdvice.h"

#include <algorithm>
#include <iterator>

namespace qn {

void RecordMistake(std::vector<TrainerMistake>& log, const TrainerMistake& mistake)
{
    // Inserting at the front keeps the log newest first; at 1000 entries one more pushes the
    // oldest off the end.
    log.insert(log.begin(), mistake);
    if (log.size() > kMaxMistakes)
        log.resize(kMaxMistakes);
}

std::optional<TrainerMistake> MistakeOf(GameType type, int coins, const FiveCards& deal, const HoldAdvice& advice,
                                        const AdvisedHold& chosen)
{
    // Best() reads the first hold, so the advice must contain at least one hold.
    const AdvisedHold& best = advice.Best();
    // The comparison is exact, so a hold tied with the best is never recorded.
    if (!WorthLess(chosen, best))
        return std::nullopt;
    return TrainerMistake{type, coins, deal, chosen.mask, best.mask, CostOf(chosen, best)};
}

// Copies, not removes, and keeps the log's newest-first order.
std::vector<TrainerMistake> MistakesOfGame(const std::vector<TrainerMistake>& log, GameType type)
{
    std::vector<TrainerMistake> mine;
    std::copy_if(log.begin(), log.end(), std::back_inserter(mine), [type](const TrainerMistake& m) { return m.type == type; });
    return mine;
}

}  // namespace qn
