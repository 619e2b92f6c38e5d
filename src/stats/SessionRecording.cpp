#include "stats/SessionRecording.h"

#include "engine/Game.h"

#include <exception>

namespace qn {

void NoteDealDrawn(Game& game)
{
    SessionRecording& r = game.session;
    r.drawnDealValue.reset();
    if (!r.bestExpectedWin)
        return;
    const GameState& s = game.state;
    FiveCards deal{};
    for (int i = 1; i <= 5; ++i)
        deal[i - 1] = s.iHand(i);
    try {
        r.drawnDealValue = r.bestExpectedWin(CurrentGameType(game), s.iCoinsBet, deal);
    } catch (const std::exception&) {
        // A hand the valuer cannot read (a damaged opened game) is recorded with its win.
    }
}

void RecordFinishedHand(Game& game)
{
    SessionRecording& r = game.session;
    const GameState& s = game.state;
    const double best = r.drawnDealValue.value_or(static_cast<double>(s.vAmtPaid));
    r.history.Add(s.vPoints, s.iCoinsBet, s.vAmtPaid, best, CurrentGameType(game));
    r.drawnDealValue.reset();
}

void StartNewSession(Game& game)
{
    game.session.history.Clear();
    game.session.drawnDealValue.reset();
}

}  // namespace qn
