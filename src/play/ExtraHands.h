#pragma once
// The hands a round plays besides the player's. Every one starts from the five dealt cards and the
// player's holds; at the draw each replaces its discards from its own copy of the deck without
// the dealt cards, independently of the others, and is evaluated and paid like the player's.
// Their panels above the player's row show backs until the draw reveals them one after another.

#include "play/PlayedHand.h"
#include "rules/Deck.h"

#include <functional>
#include <vector>

namespace qn {

struct Game;
struct GameState;

// The held cards of `dealt` kept, each other position filled by `deck.Draw` with the five dealt
// cards and the cards already in the new hand out of the deck.
Hand DrawExtraHand(const Hand& dealt, const Deck& deck, const std::function<int(int)>& randomBelow);

// Panels for the round's extra hands, every card a back; none at one hand. A new deal and a change
// of the number of hands lay them.
void LayExtraHands(Game& game);
// The held cards of the player's hand face up in every extra hand, the others backs.
void ShowHoldsInExtraHands(Game& game);

// The draw of a round of several hands, after the player's hand is drawn from `dealt`: draws,
// evaluates, counts and pays every extra hand into state.extraHands and answers their wins' sum.
int64_t DrawExtraHands(Game& game, const Hand& dealt);
// Shows the drawn extra hands one after another at the game's speed, and the hands each pay row
// took beside the pay table. `playerRow` is what the player's hand made.
void RevealExtraHands(Game& game, const std::optional<PayRow>& playerRow);

// The hands of the round just drawn that won something, the player's included.
int WinningHands(const GameState& s);

}  // namespace qn
