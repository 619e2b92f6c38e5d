#pragma once
// Expected wins as exact fractions: credits won summed over every draw, over the number of draws.
// Two of them compare by cross-multiplying in 128 bits, so values that are equal compare equal
// however they were reached, and no sum or count the game can produce overflows.

#include <compare>
#include <cstdint>

namespace qn {

// winSumA / drawsA against winSumB / drawsB. Both draw counts must be positive.
inline std::strong_ordering CompareExpectedWins(int64_t winSumA, int64_t drawsA, int64_t winSumB, int64_t drawsB)
{
    return static_cast<__int128>(winSumA) * drawsB <=> static_cast<__int128>(winSumB) * drawsA;
}

}  // namespace qn
