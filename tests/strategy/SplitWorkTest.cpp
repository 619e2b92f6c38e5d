// Split work never leaves a thread running: whichever part throws, every part has finished when
// the exception reaches the caller.

#include "strategy/SplitWork.h"

#include <gtest/gtest.h>
#include <array>
#include <atomic>
#include <stdexcept>

namespace qn {
namespace {

class ThrowingPartTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ThrowingPartTest, EveryPartFinishesAndTheCallerGetsTheException)
{
    constexpr std::size_t kParts = 3;
    std::array<std::atomic<bool>, kParts> finished{};
    const auto run = [&] {
        RunParts(kParts, [&](std::size_t part) {
            finished[part] = true;
            if (part == GetParam())
                throw std::invalid_argument("part failed");
        });
    };
    EXPECT_THROW(run(), std::invalid_argument);
    for (std::size_t part = 0; part < kParts; ++part)
        EXPECT_TRUE(finished[part]) << part;
}

INSTANTIATE_TEST_SUITE_P(CallingThreadAndHelper, ThrowingPartTest, ::testing::Values(0u, 2u));

}  // namespace
}  // namespace qn
