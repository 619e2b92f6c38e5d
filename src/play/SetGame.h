#pragma once
// Switching the table to a game type.

#include "rules/GameVariants.h"

#include <QString>

namespace qn {

struct Game;

// Installs a game type ("jb85", "jb96", "dw", "jp", any letter case) as the game being played
// (Round::gamePlayed): its pay table, pay-table
// picture and banners, its check mark, and a cleared table (card backs, holds released, PAID and
// COINS at 0). Credits, statistics, iGameState and iCoinsBet stay. Raises a GameError for an
// unknown identifier (err::InvalidProcedureCall) or any other failure; the caller treats that as
// fatal.
void SetGame(Game& game, const QString& gameId);
void SetGame(Game& game, GameType type);

// The message and end of the program after SetGame failed.
void ReportFatalGameType(Game& game);

// A game item: refused while a hand is in progress, nothing when already played, otherwise the
// table switches to the game (credits and statistics stay).
void ChooseGame(Game& game, GameType type);

// Once no hand is in progress, moves play from a version of a saved table that was saved over to
// the table's newest version. Every command of the player starts with it (play/PlayerInput.h).
void SwitchToReplacedTable(Game& game);

}  // namespace qn
