#pragma once
// The Options menu: game type, Double Up, deck, sound effects, hands a round and speed. The check marks are the live
// options; the commands keep the game-state flags in step with them.

#include "play/RoundOptions.h"

namespace qn {

struct Game;
struct GameState;
struct Menus;

void ToggleDoubleUp(Menus& menus, GameState& state);
// A deck item: asks, then starts a new game with the chosen deck.
void ChooseDeck(Game& game, bool blue);
void ToggleSoundEffects(Game& game);
// Options > Hands: refused while a hand is in progress or coins are bet on one, as changing the
// game is; Double Up is offered again only at one hand.
void ChooseHands(Game& game, int hands);
// Options > Speed.
// Options > Multipliers: refused while a hand or a bet is on the table; turning it off drops the
// lines' multipliers.
void ToggleMultipliers(Game& game);
void ChooseSpeed(GameState& state, Menus& menus, PlaySpeed speed);

}  // namespace qn
