#include "play/SessionRecording.h"

#include "play/CurrentGame.h"
#include "play/Game.h"
#include "play/TableHand.h"
#include "play/Trainer.h"

#include <algorithm>

namespace qn {

void NoteDealDrawn(Game& game)
{
    SessionRecording& r = game.session;
    r.drawnDealValue.reset();
    // The trainer has analysed the deal already; without an analyser the win stands in.
    if (const HoldAdvice* advice = TableAdvice(game))
        r.drawnDealValue = advice->Best().Credits();
    if (const auto cards = CardsOnTable(game.state))
        r.lastDeal = DrawnDeal{CurrentGameType(game), std::clamp<int>(game.state.iCoinsBet, 1, kMaxCoins), *cards};
}

void NoteHandMade(Game& game, int rankCode)
{
    game.session.madeRankCode = rankCode;
}

void RecordFinishedHand(Game& game)
{
    SessionRecording& r = game.session;
    const GameState& s = game.state;
    const GameType type = CurrentGameType(game);
    // The extra hands of a round of several; the player's hand won the rest of the round's pay.
    const std::size_t extras = s.iHandsPerRound > 1 ? std::min(s.extraHands.size(), static_cast<std::size_t>(s.iHandsPerRound - 1)) : 0;
    int64_t extraWins = 0;
    for (std::size_t n = 0; n < extras; ++n)
        extraWins += s.extraHands[n].win;
    // The hands are recorded as if played one after another from the credits before the round's bets.
    const int64_t bet = s.iCoinsBet;
    int64_t credits = s.vPoints - s.vAmtPaid + bet * static_cast<int64_t>(1 + extras);
    // Every hand of a round starts from the same deal, so a perfect player expects the same of each.
    const auto add = [&](int64_t win, int rankCode) {
        credits += win - bet;
        r.history.Add(credits, s.iCoinsBet, win, r.drawnDealValue.value_or(static_cast<double>(win)), type, rankCode);
    };
    add(s.vAmtPaid - extraWins, r.madeRankCode);
    for (std::size_t n = 0; n < extras; ++n)
        add(s.extraHands[n].win, s.extraHands[n].rankCode);
    r.drawnDealValue.reset();
    r.madeRankCode = 0;
}

void StartNewSession(Game& game)
{
    game.session.history.Clear();
    game.session.drawnDealValue.reset();
    game.session.madeRankCode = 0;
    game.trainer.awaitedAdvice.clear();  // advice for the old session's hands
}

}  // namespace qn
