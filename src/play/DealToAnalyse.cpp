/*
 * Picks the deal the analyser opens, from the round while it awaits the draw or else from the
 * session's record.
 */
#include "play/DealToAnalyse.h"

#include "play/Round.h"
#include "play/SessionRecording.h"

namespace qn {

std::optional<DrawnDeal> DealToAnalyse(const Round& round, const SessionRecording& session)
{
    // A deal still waiting for its draw takes precedence over session.lastDeal, which is empty
    // before the first deal.
    if (round.iGameState == kDrawPending)
        if (const auto deal = DealOnTable(round))
            return DrawnDeal{deal->type, deal->coins, deal->cards};
    return session.lastDeal;
}

}  // namespace qn
