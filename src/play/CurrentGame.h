#pragma once
// The game being played, as the game state stores it.

#include "rules/GameVariants.h"

namespace qn {

struct Game;
struct GameState;

// The game-state flags a game type sets: bDeucesWild, bJokerPoker and iWildOffset.
void ApplyGameFlags(GameState& state, GameType type);

// The game being played (GameState::gamePlayed; the start-up game before one is installed): what
// the payout, the advice, the statistics, the files and the menus' check mark all read.
GameType CurrentGameType(const Game& game);

}  // namespace qn
