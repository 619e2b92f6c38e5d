#pragma once

#include <QString>

namespace qn {

struct Game;

// Installs a game type ("jb85", "jb96", "dw", "jp", any letter case): its pay table, pay-table
// picture and banners, and a cleared table (card backs, holds released, PAID and COINS at 0).
// Credits, statistics, iGameState and iCoinsBet stay. The caller sets bDeucesWild, bJokerPoker and
// iWildOffset first. Returns false for an unknown identifier or on any error; the caller treats
// that as fatal.
bool SetGame(Game& game, const QString& gameId);

}  // namespace qn
