#pragma once
// Switching the table to a game type.

#include "rules/GameVariants.h"

#include <QString>

namespace qn {

struct Game;

// Installs a game type ("jb85", "jb96", "dw", "jp", any letter case): its pay table, pay-table
// picture and banners, and a cleared table (card backs, holds released, PAID and COINS at 0).
// Credits, statistics, iGameState and iCoinsBet stay. The caller sets bDeucesWild, bJokerPoker and
// iWildOffset first. Raises a GameError for an unknown identifier (err::InvalidProcedureCall) or
// any other failure; the caller treats that as fatal.
void SetGame(Game& game, const QString& gameId);

// The message and end of the program after SetGame failed.
void ReportFatalGameType(Game& game);

// A game item: refused while a hand is in progress, nothing when already chosen, otherwise the
// table switches to the game (credits and statistics stay).
void ChooseGame(Game& game, GameType type);

}  // namespace qn
