#include "play/SessionRecording.h"

#include "play/Round.h"
#include "play/GameState.h"
#include "play/TrainerState.h"

#include <algorithm>

namespace qn {

void NoteDealDrawn(SessionRecording& r, const std::optional<TableDeal>& deal, const HoldAdvice* advice)
{
    r.drawnDealValue.reset();
    // The trainer has analysed the deal already; without an analyser the win stands in.
    if (advice)
        r.drawnDealValue = advice->BestExpectedWin();
    if (deal)
        r.lastDeal = DrawnDeal{deal->type, deal->coins, deal->cards};
}

void RecordFinishedHand(SessionRecording& r, const GameState& s)
{
    const GameType type = CurrentGameType(s.round);
    // The extra hands of a round of several; the player's hand won the rest of the round's pay,
    // as a Double Up settled it.
    const std::span<const PlayedHand> extraHands = ExtraHandsOf(s.round);
    const std::size_t extras = s.round.iHandsPerRound > 1 ? std::min(extraHands.size(), static_cast<std::size_t>(s.round.iHandsPerRound - 1)) : 0;
    int64_t extraWins = 0;
    for (std::size_t n = 0; n < extras; ++n)
        extraWins += extraHands[n].win;
    const int madeRankCode = s.round.hands.empty() ? 0 : s.round.hands.front().rankCode;
    // The hands are recorded as if played one after another from the credits before the round's bets.
    const int64_t bet = s.round.iCoinsBet;
    int64_t credits = s.vPoints - s.round.vAmtPaid + bet * static_cast<int64_t>(1 + extras);
    // Every hand of a round starts from the same deal, so a perfect player expects the same of each.
    const auto add = [&](int64_t win, int rankCode) {
        credits += win - bet;
        r.history.Add(credits, s.round.iCoinsBet, win, r.drawnDealValue.value_or(static_cast<double>(win)), type, rankCode);
    };
    add(s.round.vAmtPaid - extraWins, madeRankCode);
    for (std::size_t n = 0; n < extras; ++n)
        add(extraHands[n].win, extraHands[n].rankCode);
    r.drawnDealValue.reset();
}

void StartNewSession(SessionRecording& r, TrainerState& trainer)
{
    r.history.Clear();
    r.drawnDealValue.reset();
    trainer.awaitedAdvice.clear();  // advice for the old session's hands
}

}  // namespace qn
