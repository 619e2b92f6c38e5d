#pragma once
// The Options menu: game type, Double Up, deck and sound effects. The check marks are the live
// options; the commands keep the game-state flags in step with them.

namespace qn {

struct Game;

void ToggleDoubleUp(Game& game);
// A deck item: asks, then starts a new game with the chosen deck.
void ChooseDeck(Game& game, bool blue);
void ToggleSoundEffects(Game& game);

}  // namespace qn
