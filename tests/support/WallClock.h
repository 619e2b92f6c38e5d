#pragma once
// Upper limits on real time, for the few tests that measure it (sound playback). The sanitized
// builds run several times slower and share the machine, so there the limits do not apply.

#include <gtest/gtest.h>

#include <cstdint>

namespace qn::test {

#ifdef QUINTARO_SANITIZED
inline constexpr bool kWallClockLimits = false;
#else
inline constexpr bool kWallClockLimits = true;
#endif

// Fails when `elapsedMs` reaches `limitMs`, in builds where speed means something.
inline void ExpectFasterThan(int64_t elapsedMs, int64_t limitMs)
{
    if (kWallClockLimits) {
        EXPECT_LT(elapsedMs, limitMs);
    }
}

}  // namespace qn::test
