#pragma once

namespace qn {

struct Menus;

// The eight menu items a Double Up offer makes unavailable until the hand is finished: two game
// items, Double Up, Select Deck, Sound Effects, the Add Credits menu, Save Game and Save Game As.
// Double Up comes back only while Options > Hands plays one hand.
void EnableDoubleUpMenus(Menus& menus, bool enabled);

}  // namespace qn
