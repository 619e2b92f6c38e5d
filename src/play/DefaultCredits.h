#pragma once
// The default credit amount: what Add Default and the Cash In button add. The player picks it
// from a fixed list; a game starts with 80, and so does a stored value that is not on the list.

#include <algorithm>
#include <array>
#include <cstdint>

namespace qn {

inline constexpr std::array<int16_t, 9> kDefaultCreditAmounts{5, 10, 20, 40, 50, 80, 100, 200, 400};
inline constexpr int16_t kStartingDefaultCredits = 80;

constexpr bool IsDefaultCreditAmount(int64_t amount)
{
    return std::ranges::find(kDefaultCreditAmounts, amount) != kDefaultCreditAmounts.end();
}

}  // namespace qn
