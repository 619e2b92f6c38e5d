#pragma once
// The game's random generator. The game seeds it once per run from the operating system; the soak
// and the tests seed it with a number, so a seed replays a run. Nothing else feeds it: no clock.
// Whole numbers below a bound come without modulo bias.

#include <cstdint>

namespace qn {

class RandomSource {
public:
    RandomSource();  // seeded from the operating system (std::random_device)
    explicit RandomSource(uint64_t seed);

    // 64 uniform bits.
    uint64_t NextBits();
    // A uniform whole number in [0, bound); bound must be at least 1.
    uint32_t Below(uint32_t bound);

private:
    uint64_t state_;
};

}  // namespace qn
