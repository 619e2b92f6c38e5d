#pragma once
// One hand of play: the Deal/Draw button deals five cards, clicks on the cards hold them, Draw
// replaces the others and pays the hand; DoFinishUp ends every hand, settling a Double Up first
// when one was played.

namespace qn {

struct Game;

// Click of Deal. Between hands (iGameState 2) it deals and lights a made hand without paying it;
// with a dealt hand (iGameState 1) it draws, counts and pays, and offers a Double Up on a win
// when that option is on.
void DealOrDraw(Game& game);

// Click of Hold(position) or HandPos(position): toggles the hold of that card, or picks it while
// a Double Up waits for the pick.
void ToggleHold(Game& game, int position);

// Ends the hand. With `dealer` -1 no Double Up is settled; otherwise `dealer` and `player` are the
// face values of the dealer's and the picked card (an Ace, and the game's wild card, become 14 in
// the arguments themselves) and `pick` is the picked position. Pays vAmtPaid into the credits,
// counts the bet and the win, and returns the table to between hands. Refuses values outside
// -1..52 with "Invalid parameter." and changes nothing then.
void DoFinishUp(Game& game, int& dealer, int& player, int pick);
// DoFinishUp(-1, -1, 0): the hand ends without a Double Up.
void DoFinishUp(Game& game);

}  // namespace qn
