#pragma once
// One number per hand category, in a fixed order, the index being the pay-table index: HandTable
// holds the pay per coin, HandCounts the winning hands counted.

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
    FourAcesOrEights,
    FourSevens,
};
inline constexpr int kHandCategoryCount = 22;
// The categories of the four first games, the ones a game file counts.
inline constexpr int kClassicCategoryCount = 13;

using HandTable = std::array<int16_t, kHandCategoryCount>;
// 64 bits: a round of 100 hands fills a 16-bit count within a few hundred rounds.
using HandCounts = std::array<int64_t, kHandCategoryCount>;

// Adds one to a counter; a counter stops at its largest value rather than wrap to a negative count.
inline void CountHand(HandCounts& counts, HandCategory category)
{
    if (counts[category] < INT64_MAX)
        ++counts[category];
}

}  // namespace qn
