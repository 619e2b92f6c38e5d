#include "ports/RandomSource.h"

#include <random>

namespace qn {
namespace {

// splitmix64's finaliser: a bijection, so the 2^64 states of the counter give 2^64 distinct outputs.
uint64_t Mix(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

RandomSource::RandomSource()
{
    std::random_device device;
    state_ = (static_cast<uint64_t>(device()) << 32) ^ device();
}

RandomSource::RandomSource(uint64_t seed) : state_(seed) {}

uint64_t RandomSource::NextBits()
{
    state_ += 0x9e3779b97f4a7c15ULL;
    return Mix(state_);
}

uint32_t RandomSource::Below(uint32_t bound)
{
    // Multiply-and-shift maps 32 random bits onto [0, bound); the low word tells which of the
    // 2^32 inputs fall in the few buckets that would get one input more, and those are drawn again.
    const uint64_t rejectBelow = (uint64_t{1} << 32) % bound;
    for (;;) {
        const uint64_t product = (NextBits() >> 32) * bound;
        if ((product & 0xffffffffULL) >= rejectBelow)
            return static_cast<uint32_t>(product >> 32);
    }
}

}  // namespace qn
