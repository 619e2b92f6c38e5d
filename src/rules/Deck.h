#pragma once
// The deck of a game: the 52 cards (codes 1..52), and the Joker (code 0) in a family that deals
// it. A card is drawn from a uniform random number in [0, 1), redrawn while it is one of the
// cards the caller names as out of the deck; which cards those are is the dealer's rule, not the
// deck's.

#include "rules/GameVariants.h"

#include <cstdint>
#include <functional>
#include <span>

namespace qn {

class Deck {
public:
    explicit Deck(const GameFamily& family) : joker_(family.joker) {}

    int size() const { return joker_ ? 53 : 52; }
    bool Holds(int code) const;

    // The card a random number r in [0, 1) picks: the deck's cards in code order, Joker first. A
    // number outside [0, 1) picks the first card rather than a card the deck does not hold.
    int16_t CardFor(double r) const;

    // A card not in `out`, drawing again for every card that is. `out` must leave a card in the
    // deck.
    int16_t Draw(const std::function<double()>& random, std::span<const int16_t> out) const;

private:
    bool joker_;
};

}  // namespace qn
