#pragma once
// The game being played, as the game state and the Options menu say it.

#include "rules/GameVariants.h"

namespace qn {

struct Game;
struct GameState;

// The game-state flags a game type sets: bDeucesWild, bJokerPoker and iWildOffset.
void ApplyGameFlags(GameState& state, GameType type);

// The game being played: from the wild-card flags, and for the Jacks games from the Options menu's
// check mark (8/5 and 9/6 share flags, rows and sounds but not the coin-column pictures).
GameType CurrentGameType(const Game& game);

}  // namespace qn
