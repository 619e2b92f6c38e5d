#include "rules/Deck.h"

#include "rules/Cards.h"

#include <algorithm>

namespace qn {

bool Deck::Holds(int code) const
{
    return code >= FirstCardOfDeck(jokers_) && code <= LastCardOfDeck(jokers_);
}

int16_t Deck::CardAt(int index) const
{
    if (index < 0 || index >= size())
        index = 0;
    return static_cast<int16_t>(FirstCardOfDeck(jokers_) + index);
}

int16_t Deck::Draw(const std::function<int(int)>& randomBelow, std::span<const int16_t> out) const
{
    int16_t card = CardAt(randomBelow(size()));
    while (std::find(out.begin(), out.end(), card) != out.end())
        card = CardAt(randomBelow(size()));
    return card;
}

}  // namespace qn
