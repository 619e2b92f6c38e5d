#pragma once
// Help > Hands Defined: the hands of the checked game, one a line ("name", tabs, definition), and a
// note that the best paying hand is paid.

#include <QString>

namespace qn {

struct Game;
struct Menus;

// "Hands Defined - " and the checked game's name (nothing after the dash when no game is checked).
QString HandsDefinedTitle(const Menus& menus);
// The lines joined by CR LF.
QString HandsDefinedText(const Menus& menus);
void ShowHandsDefined(Game& game);

}  // namespace qn
