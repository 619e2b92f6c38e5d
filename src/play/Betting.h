#pragma once
// Betting one to five coins a hand, one credit a coin on each hand of the round, before a hand. Bet 1 adds a coin per press and
// deals once the bet is complete (five coins, or no credits left); Play Max bets up to five at
// once and always deals. Also the pressed and released look of the table's picture buttons.

#include "play/MouseInput.h"
#include "table/TableModel.h"

namespace qn {

struct Game;

// Click of Bet1.
void BetOne(Game& game);
// Click of MaxBet (Play Max).
void PlayMax(Game& game);

// The picture buttons: Cash out, Bet 1, Play Max, Deal/Draw and the "$" Cash In.
bool IsPictureButton(TableControl control);

// MouseDown (`pressed`) or MouseUp of a picture button: a plain left press shows the pressed
// picture, its release the normal one. The Deal button wears its Deal or Draw face by iGameState.
void ShowButtonPress(Game& game, TableControl button, bool pressed, const MouseInput& mouse);

}  // namespace qn
