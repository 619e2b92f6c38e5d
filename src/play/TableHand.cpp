/*
 * Copies the state's 1-based iHand and bHeld positions into one Hand; CardsOnTable passes its five
 * codes on only when every position holds a card code.
 */
#include "play/TableHand.h"

#include "rules/Cards.h"

#include <algorithm>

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

std::optional<FiveCards> CardsOnTable(const GameState& s)
{
    const Hand hand = HandOnTable(s);
    if (!std::all_of(hand.cards.begin(), hand.cards.end(), [](int16_t code) { return IsCardCode(code); }))
        return std::nullopt;
    return hand.cards;
}

}  // namespace qn
