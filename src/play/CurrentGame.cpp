#include "play/CurrentGame.h"

#include "play/Game.h"
#include "rules/Cards.h"

namespace qn {

void ApplyGameFlags(GameState& state, GameType type)
{
    state.bDeucesWild = type->family->rules.deucesWild;
    state.bJokerPoker = type->family->rules.joker;
    state.iWildOffset = state.bDeucesWild ? kDeucesWildPictureOffset : 0;
}

GameType CurrentGameType(const Game& game)
{
    return game.state.gamePlayed;
}

}  // namespace qn
