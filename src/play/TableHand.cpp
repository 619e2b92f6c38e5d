#include "play/TableHand.h"

namespace qn {

Hand HandOnTable(const GameState& s)
{
    Hand hand;
    for (int i = 1; i <= 5; ++i) {
        hand.cards[static_cast<std::size_t>(i - 1)] = s.iHand(i);
        hand.Hold(i, s.bHeld(i));
    }
    return hand;
}

}  // namespace qn
