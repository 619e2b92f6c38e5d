// Expected wins compare exactly as fractions: equal values equal however reached, and sums far
// beyond what a 64-bit cross product holds still in the right order.

#include "rules/ExpectedWin.h"

#include <gtest/gtest.h>

namespace qn {
namespace {

TEST(ExpectedWin, ComparesFractionsExactly)
{
    struct Case {
        int64_t winSumA, drawsA, winSumB, drawsB;
        std::strong_ordering order;
    };
    constexpr int64_t kBig = int64_t{1} << 40;  // cross products near 2^80
    const Case cases[] = {
        {1, 6, 2, 12, std::strong_ordering::equal},
        {92, 47, 4360, 1081, std::strong_ordering::less},  // 1.957... < 4.033...
        {2000001, 1533939, 2000000, 1533939, std::strong_ordering::greater},
        {kBig + 1, kBig, kBig, kBig - 1, std::strong_ordering::less},  // 1 + 2^-40 < 1 + 1/(2^40 - 1)
        {3 * kBig, 3 * kBig, kBig, kBig, std::strong_ordering::equal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareExpectedWins(c.winSumA, c.drawsA, c.winSumB, c.drawsB), c.order) << c.winSumA << "/" << c.drawsA;
        EXPECT_EQ(CompareExpectedWins(c.winSumB, c.drawsB, c.winSumA, c.drawsA), 0 <=> c.order) << c.winSumB << "/" << c.drawsB;
    }
}

}  // namespace
}  // namespace qn
