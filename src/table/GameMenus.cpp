#include "table/GameMenus.h"

#include <utility>

namespace qn {

const MenuItem& GameMenuItem(const Menus& m, GameType type)
{
    return m.OptionsMenu_Games.at(type.index());
}

MenuItem& GameMenuItem(Menus& menus, GameType type)
{
    return const_cast<MenuItem&>(GameMenuItem(std::as_const(menus), type));
}

void CheckOnlyGameItem(Menus& menus, GameType type)
{
    for (GameType other : AllGameTypes())
        GameMenuItem(menus, other).checked = other == type;
}

std::optional<GameType> CheckedGameType(const Menus& menus, std::span<const GameType> order)
{
    for (GameType type : order)
        if (GameMenuItem(menus, type).checked)
            return type;
    return std::nullopt;
}

}  // namespace qn
