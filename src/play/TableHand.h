#pragma once
// The player's hand, kept in the game state's iHand and bHeld, as one value.

#include "play/GameState.h"
#include "rules/Hand.h"

namespace qn {

Hand HandOnTable(const GameState& s);

}  // namespace qn
