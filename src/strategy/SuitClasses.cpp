#include "strategy/SuitClasses.h"

#include "rules/Cards.h"

#include <array>
#include <bit>

namespace qn {
namespace {

constexpr int kRanks = 13;
constexpr int kSuits = 4;
using SuitMasks = std::array<unsigned, kSuits>;

int DealsInClass(const SuitMasks& masks)
{
    int arrangements = 24;
    for (int i = 0, run = 1; i < kSuits; ++i) {
        run = i > 0 && masks[i] == masks[i - 1] ? run + 1 : 1;
        arrangements /= run;  // dividing by 2, then 3, then 4 divides by the run's factorial
    }
    return arrangements;
}

// Ways to pick `dealt` Jokers from the deck's `inDeck`.
int JokerPicks(int dealt, int inDeck)
{
    return dealt == 1 ? inDeck : 1;
}

void AddClass(const SuitMasks& masks, int jokersDealt, int jokersInDeck, std::vector<DealClass>& classes)
{
    DealClass c;
    std::size_t next = 0;
    const int16_t jokers[] = {kJoker, kSecondJoker};
    for (int j = 0; j < jokersDealt; ++j)
        c.cards[next++] = jokers[j];
    for (int suit = 0; suit < kSuits; ++suit)
        for (int face = 0; face < kRanks; ++face)
            if (masks[suit] & (1u << face))
                c.cards[next++] = static_cast<int16_t>(suit * kRanks + face + 1);
    c.deals = DealsInClass(masks) * JokerPicks(jokersDealt, jokersInDeck);
    classes.push_back(c);
}

// The classes of `cardCount` cards from 52: masks in falling order, cards split among them.
void AddClasses(int cardCount, int jokersDealt, int jokersInDeck, std::vector<DealClass>& classes)
{
    std::array<std::vector<unsigned>, 6> byCount;  // rising masks with 0..5 ranks
    for (unsigned mask = 0; mask < (1u << kRanks); ++mask)
        if (std::popcount(mask) <= 5)
            byCount[static_cast<std::size_t>(std::popcount(mask))].push_back(mask);

    SuitMasks masks{};
    // Chooses the mask of `suit` at most `bound`, with `left` cards still to place.
    auto place = [&](auto& self, int suit, unsigned bound, int left) -> void {
        if (suit == kSuits - 1) {
            for (unsigned mask : byCount[static_cast<std::size_t>(left)]) {
                if (mask > bound)
                    break;
                masks[suit] = mask;
                AddClass(masks, jokersDealt, jokersInDeck, classes);
            }
            return;
        }
        for (int count = 0; count <= left; ++count)
            for (unsigned mask : byCount[static_cast<std::size_t>(count)]) {
                if (mask > bound)
                    break;
                masks[suit] = mask;
                self(self, suit + 1, mask, left - count);
            }
    };
    place(place, 0, (1u << kRanks) - 1, cardCount);
}

}  // namespace

std::vector<DealClass> DealClasses(int jokers)
{
    std::vector<DealClass> classes;
    for (int dealt = 0; dealt <= jokers; ++dealt)
        AddClasses(5 - dealt, dealt, jokers, classes);
    return classes;
}

}  // namespace qn
