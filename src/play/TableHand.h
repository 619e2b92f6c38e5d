#pragma once
// The player's hand, kept in the game state's iHand and bHeld, as one value.

#include "play/GameState.h"
#include "rules/Hand.h"

#include <optional>

namespace qn {

Hand HandOnTable(const GameState& s);
// The five cards on the table, or nothing while a position shows no card.
std::optional<FiveCards> CardsOnTable(const GameState& s);

}  // namespace qn
