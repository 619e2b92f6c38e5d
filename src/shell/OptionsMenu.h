#pragma once
// The Options menu: game type, Double Up, deck and sound effects. The check marks are the live
// options; the commands keep the game-state flags in step with them.

#include "engine/GameTypes.h"

namespace qn {

struct Game;

// A game item: refused while a hand is in progress, nothing when already chosen, otherwise the
// table switches to the game (credits and statistics stay).
void ChooseGame(Game& game, GameType type);
void ToggleDoubleUp(Game& game);
// A deck item: asks, then starts a new game with the chosen deck.
void ChooseDeck(Game& game, bool blue);
void ToggleSoundEffects(Game& game);

}  // namespace qn
