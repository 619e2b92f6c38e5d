#include "play/DealToAnalyse.h"

#include "play/CurrentGame.h"
#include "play/Game.h"
#include "play/TableHand.h"

#include <algorithm>

namespace qn {

std::optional<DrawnDeal> DealToAnalyse(const Game& game)
{
    const GameState& s = game.state;
    if (s.iGameState == kDrawPending)
        if (const auto cards = CardsOnTable(s))
            return DrawnDeal{CurrentGameType(game), std::clamp<int>(s.iCoinsBet, 1, kMaxCoins), *cards};
    return game.session.lastDeal;
}

}  // namespace qn
