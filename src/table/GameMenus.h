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
// A game item's caption: the game's name, then (after a tab, where menus show shortcuts) its pays
// per coin from the top row down: "Jacks or Better &9/6\t250-50-25-9-6-4-3-2-1".
QString GameItemCaption(GameType type);
// Gives every game record an item, with its caption, and hides the items of removed saved tables
// (a removed table keeps its check mark until play moves to its new record).
void SyncGameItems(Menus& menus);
// Checks the item of `type` and clears the other game items.
void CheckOnlyGameItem(Menus& menus, GameType type);

// The first checked game item in `order`; nothing when no game item is checked.
std::optional<GameType> CheckedGameType(const Menus& menus, std::span<const GameType> order);

}  // namespace qn
