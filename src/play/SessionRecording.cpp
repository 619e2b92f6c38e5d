#include "play/SessionRecording.h"

#include "play/CurrentGame.h"
#include "play/Game.h"
#include "play/Trainer.h"

namespace qn {

void NoteDealDrawn(Game& game)
{
    SessionRecording& r = game.session;
    r.drawnDealValue.reset();
    // The trainer has analysed the deal already; without an analyser the win stands in.
    if (const HoldAdvice* advice = TableAdvice(game))
        r.drawnDealValue = advice->Best().Credits();
}

void NoteHandMade(Game& game, int rankCode)
{
    game.session.madeRankCode = rankCode;
}

void RecordFinishedHand(Game& game)
{
    SessionRecording& r = game.session;
    const GameState& s = game.state;
    // Every hand of a round starts from the same deal, so a perfect player expects it once a hand.
    const double best = r.drawnDealValue ? *r.drawnDealValue * s.iHandsPerRound : static_cast<double>(s.vAmtPaid);
    r.history.Add(s.vPoints, s.iCoinsBet, s.vAmtPaid, best, CurrentGameType(game), r.madeRankCode, s.iHandsPerRound);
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
