/*
 * Values all the holds of one deal by brute force. It builds the pool of cards left in the deck
 * and, for each held mask, packs the kept cards to the front of a hand. ForEachDraw then fills the
 * rest of the hand with every combination from the pool. Each finished hand is ranked and paid,
 * and the hold's counters are updated.
 */
#include "strategy/PlainHoldValues.h"

#include "rules/Cards.h"

#include <algorithm>
#include <vector>

namespace qn {
namespace {

// Calls visit() with every way to fill hand[next..4] from pool[from..], in order.
template <typename Visit>
void ForEachDraw(FiveCards& hand, std::size_t next, const std::vector<int16_t>& pool, std::size_t from,
                 Visit& visit)
{
    // A full hand is one finished draw. Holding all five reaches this at once, so that hold counts
    // exactly one draw.
    if (next == hand.size()) {
        visit();
        return;
    }
    // Each later slot starts after the index just used, so every combination is visited once in
    // increasing order. With 47 cards left, holding nothing visits C(47,5) = 1,533,939 draws.
    for (std::size_t i = from; i < pool.size(); ++i) {
        hand[next] = pool[i];
        ForEachDraw(hand, next + 1, pool, i + 1, visit);
    }
}

}  // namespace

AllHolds PlainHoldsByMask(GameType type, int coins, const HandTable& pays, const FiveCards& deal)
{
    const HandRules& rules = type->family->rules;
    std::vector<int16_t> pool;
    // The pool leaves out every dealt card, so discarded cards never come back in the draw.
    for (int16_t code = FirstCardOfDeck(rules.jokers); code <= LastCardOfDeck(rules.jokers); ++code)
        if (std::find(deal.begin(), deal.end(), code) == deal.end())
            pool.push_back(code);

    AllHolds holds{};
    for (unsigned held = 0; held < holds.size(); ++held) {
        HoldValue& v = holds[held];
        v.held = static_cast<uint8_t>(held);
        FiveCards hand{};
        std::size_t kept = 0;
        // Bit i of the mask keeps the card at position i, in deal order; mask 0b00101 keeps
        // positions 0 and 2 in hand[0] and hand[1].
        for (std::size_t position = 0; position < deal.size(); ++position)
            if (held & (1u << position))
                hand[kept++] = deal[position];
        auto visit = [&] {
            const int16_t rank = EvaluateHand(hand, rules).rank;
            const auto row = PayRowFor(type, rank);
            // A rank with no pay row wins nothing but still counts as a draw and an ending.
            const int64_t win = row ? WinAmount(pays, row->category, coins) : 0;
            ++v.draws;
            ++v.endings[static_cast<std::size_t>(rank)];
            v.winSum += win;
            v.winSquareSum += win * win;
        };
        ForEachDraw(hand, kept, pool, 0, visit);
    }
    return holds;
}

}  // namespace qn
