#pragma once
// Help > Hands Defined: the hands of the game being played, one a line ("name", tabs, definition),
// and a note that the best paying hand is paid.

#include "rules/GameVariants.h"

#include <QString>

namespace qn {

class Host;
struct Round;

// "Hands Defined - " and the game's hands name ("Jacks Or Better").
QString HandsDefinedTitle(GameType type);
// The lines joined by CR LF.
QString HandsDefinedText(GameType type);
void ShowHandsDefined(Host& host, const Round& round);

}  // namespace qn
