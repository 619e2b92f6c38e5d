#pragma once
// The deck of a game: the 52 cards (codes 1..52), and the Jokers of a family that deals them
// (codes 0 and 53). A card is drawn by a uniform random index into the deck, drawn again while it is one of the
// cards the caller names as out of the deck; which cards those are is the dealer's rule, not the
// deck's.

#include "rules/Cards.h"
#include "rules/GameVariants.h"

#include <cstdint>
#include <functional>
#include <span>

namespace qn {

class Deck {
public:
    explicit Deck(const GameFamily& family) : jokers_(family.rules.jokers) {}

    int size() const { return DeckSize(jokers_); }
    bool Holds(int code) const;

    // The card at `index` of the deck's cards in code order. An index outside the
    // deck picks the first card rather than a card the deck does not hold.
    int16_t CardAt(int index) const;

    // A card not in `out`: `randomBelow(size())` picks an index, drawn again for every card that
    // is out. `out` must leave a card in the deck.
    int16_t Draw(const std::function<int(int)>& randomBelow, std::span<const int16_t> out) const;

private:
    int jokers_;
};

}  // namespace qn
