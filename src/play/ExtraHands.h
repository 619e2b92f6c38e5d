#pragma once
// The hands a round plays besides the player's. Every one starts from the five dealt cards and the
// player's holds; at the draw each replaces its discards from its own copy of the deck without
// the dealt cards, independently of the others, and is evaluated and paid like the player's.
// Their panels above the player's row show backs until the draw reveals them one after another.


namespace qn {

class Host;
struct GameState;
struct Round;
struct Table;

// Panels for the round's extra hands, every card a back; none at one hand. A new deal and a change
// of the number of hands lay them.
void LayExtraHands(Table& t, const GameState& s);
// The held cards of the player's hand face up in every extra hand, the others backs.
void ShowHoldsInExtraHands(Table& t, const GameState& s);

// Shows the drawn extra hands one after another at the game's speed, and the hands each pay row
// took beside the pay table.
void RevealExtraHands(Table& t, Host& host, const GameState& s);

// Every line's multiplier badge, the player's and each extra hand's: what it carries into this
// hand, and once drawn what it earned for the next; none while the feature is not in play.
void ShowLineMultipliers(Table& t, const Round& round);

}  // namespace qn
