#pragma once
// The Options menu's game items: which item stands for which game, and which game is checked.

#include "rules/GameVariants.h"
#include "table/TableModel.h"

#include <optional>
#include <span>

namespace qn {

// The Options menu item of a game type.
MenuItem& GameMenuItem(Menus& menus, GameType type);
const MenuItem& GameMenuItem(const Menus& menus, GameType type);
// Checks the item of `type` and clears the other game items.
void CheckOnlyGameItem(Menus& menus, GameType type);

// The first checked game item in `order`; nothing when no game item is checked.
std::optional<GameType> CheckedGameType(const Menus& menus, std::span<const GameType> order);

}  // namespace qn
