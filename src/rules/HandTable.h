#pragma once
// HandTable: one 16-bit counter per hand category, in a fixed order. It is both the pay table
// (pay per coin) and the count of winning hands; the index is the pay-table index.

#include <array>
#include <cstdint>

namespace qn {

enum HandCategory : int {
    RoyalFlush = 0,
    FourDeuces,
    RoyalWithDeuces,
    RoyalWithJoker,
    FiveOfAKind,
    StraightFlush,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfAKind,
    TwoPair,
    HighPair,
    // Four of a kind paid by rank and kicker, in the families that split it.
    FourAcesWithKicker,  // four aces with a 2, 3 or 4
    FourLowWithKicker,   // four 2s, 3s or 4s with an ace, 2, 3 or 4
    FourAces,
    FourTwosToFours,
    FourFivesToKings,
    FourJacksToKings,
    FourTwosToTens,
};
inline constexpr int kHandCategoryCount = 20;
// The categories of the four first games, the ones a game file counts.
inline constexpr int kClassicCategoryCount = 13;

using HandTable = std::array<int16_t, kHandCategoryCount>;

// Adds one to a counter; counters stop at 32767 rather than wrap to a negative count.
inline void CountHand(HandTable& counts, HandCategory category)
{
    if (counts[category] < INT16_MAX)
        ++counts[category];
}

}  // namespace qn
