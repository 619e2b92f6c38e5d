#pragma once
// Double Up: after a winning draw the player may risk the whole win on one high card against
// the dealer's. The offer panel answers Yes or No; after Yes the dealer's card lies face up in
// position 1 and the player picks one of four face-down cards in positions 2 to 5. A higher card
// doubles the win, a lower one loses it, a tie keeps it. The hand ends only after that, through
// DoFinishUp.

#include "play/MouseInput.h"
#include "rules/HandEvaluator.h"

namespace qn {

struct Game;
struct Menus;

// Hot areas of the offer panel, in the panel's own pixels, bounds included.
struct PanelArea {
    int left, right, top, bottom;
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
inline constexpr PanelArea kYesArea{71, 135, 87, 126};
inline constexpr PanelArea kNoArea{174, 220, 87, 126};

// The offer at the end of a winning draw: shows the panel and locks the table and the menus
// that must wait for the hand's end.
void OfferDoubleUp(Game& game);

// Mouse release on the offer panel imgDoubleUp: Yes deals the dealer's card, No ends the hand.
// Only a plain left-button release while the offer may be answered counts.
void DoubleUpPanelRelease(Game& game, const MouseInput& mouse);

// A click on card position 1..5 while the Double Up waits for the pick; position 1 (the dealer's
// card) does nothing. Draws four new cards and settles through DoFinishUp.
void PickDoubleUpCard(Game& game, int position);

// Comparison value of a face value: the Ace is high (14), and so are the game's wild cards (the
// deuces of a deuces game, the Joker, face value 0, of a game with one).
int DoubleUpValue(int faceValue, const HandRules& rules);

// Settles the gamble on the hand's win vAmtPaid from two comparison values: counts it, shows
// the result on the PAID meter and plays its tune.
void SettleDoubleUp(Game& game, int dealerValue, int playerValue);

}  // namespace qn
