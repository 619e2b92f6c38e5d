#include "play/CurrentGame.h"

#include "play/Game.h"
#include "rules/Cards.h"
#include "table/GameMenus.h"
#include "table/TableLayout.h"

namespace qn {

void ApplyGameFlags(GameState& state, GameType type)
{
    state.bDeucesWild = type->family->rules.deucesWild;
    state.bJokerPoker = type->family->rules.joker;
    state.iWildOffset = state.bDeucesWild ? kDeucesWildPictureOffset : 0;
}

GameType CurrentGameType(const Game& game)
{
    // The checked game item names the game; the flags tell the families apart should the marks be
    // missing. Among several checked items of the family the last in menu order wins.
    const auto plays = [&game](GameType type) {
        return type->family->rules.deucesWild == game.state.bDeucesWild && type->family->rules.joker == game.state.bJokerPoker;
    };
    std::optional<GameType> current;
    for (GameType type : AllGameTypes())
        if (plays(type) && GameMenuItem(game.menus, type).checked)
            current = type;
    if (current)
        return *current;
    for (GameType type : StartUpGameOrder())
        if (plays(type))
            return type;
    return StartUpGameOrder().front();
}

}  // namespace qn
