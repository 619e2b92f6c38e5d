#pragma once
// The game's random generator: seeded once from the system's entropy. Before each draw the clock
// is mixed into its state (never replacing it), so two draws in one clock tick still differ and
// a deal is not a function of the time.

#include <cstdint>

namespace qn {

class RandomSource {
public:
    RandomSource();                     // seeded from std::random_device
    explicit RandomSource(uint64_t seed);

    // A uniform value in [0, 1), with `clockTicks` stirred into the state first.
    double Next(uint64_t clockTicks);

private:
    uint64_t state_;
};

}  // namespace qn
