#include "play/CurrentGame.h"

#include "play/Game.h"
#include "rules/Cards.h"

namespace qn {

void ApplyGameFlags(GameState& state, GameType type)
{
    state.bDeucesWild = type->family->rules.deucesWild();
    state.bJokerPoker = type->family->rules.joker();
    state.iWildOffset = state.bDeucesWild ? kDeucesWildPictureOffset : 0;
}

GameType CurrentGameType(const Game& game)
{
    // Before any game is installed (a game state fresh from its constructor) the start-up game
    // stands in, whose flags the state's defaults are.
    return game.state.gamePlayed.value_or(StartUpGameOrder().front());
}

}  // namespace qn
