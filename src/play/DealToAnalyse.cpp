#include "play/DealToAnalyse.h"

#include "play/Round.h"
#include "play/Game.h"

#include <algorithm>

namespace qn {

std::optional<DrawnDeal> DealToAnalyse(const Game& game)
{
    const GameState& s = game.state;
    if (s.round.iGameState == kDrawPending)
        if (const auto cards = CardsOnTable(s.round))
            return DrawnDeal{CurrentGameType(game.state.round), std::clamp<int>(s.round.iCoinsBet, 1, kMaxCoins), *cards};
    return game.session.lastDeal;
}

}  // namespace qn
