#include "rules/Deck.h"

#include "rules/Cards.h"

#include <algorithm>
#include <cmath>

namespace qn {

bool Deck::Holds(int code) const
{
    return IsCardCode(code) && (code != kJoker || joker_);
}

int16_t Deck::CardFor(double r) const
{
    int index = static_cast<int>(std::floor(size() * r));
    if (index < 0 || index >= size())
        index = 0;
    return static_cast<int16_t>(joker_ ? index : index + 1);
}

int16_t Deck::Draw(const std::function<double()>& random, std::span<const int16_t> out) const
{
    int16_t card = CardFor(random());
    while (std::find(out.begin(), out.end(), card) != out.end())
        card = CardFor(random());
    return card;
}

}  // namespace qn
