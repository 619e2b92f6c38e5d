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
// Gives every game record an item, with its caption; a new item is unchecked.
void AddGameItems(Menus& menus);
// Shows the game being played: its item alone is checked, and the items of removed saved tables
// are hidden, except the played one while a hand finishes on it.
void ShowPlayedGame(Menus& menus, GameType played);

// The first checked game item in `order`; nothing when no game item is checked. Only the settings
// reader asks, for the check marks it has just read from the store.
std::optional<GameType> CheckedGameType(const Menus& menus, std::span<const GameType> order);

}  // namespace qn
