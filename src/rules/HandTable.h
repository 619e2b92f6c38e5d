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
};
inline constexpr int kHandCategoryCount = 13;

using HandTable = std::array<int16_t, kHandCategoryCount>;

// Adds one to a counter; counters stop at 32767 rather than wrap to a negative count.
inline void CountHand(HandTable& counts, HandCategory category)
{
    if (counts[category] < INT16_MAX)
        ++counts[category];
}

}  // namespace qn
