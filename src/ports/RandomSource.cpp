#include "ports/RandomSource.h"

#include <random>

namespace qn {
namespace {

// splitmix64 finaliser: a bijection, so distinct states give distinct outputs.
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

double RandomSource::Next(uint64_t clockTicks)
{
    // The clock only perturbs the state through Mix; the golden-ratio step keeps the sequence
    // moving even when the clock stands still.
    state_ += 0x9e3779b97f4a7c15ULL ^ Mix(clockTicks);
    return static_cast<double>(Mix(state_) >> 11) * 0x1.0p-53;
}

}  // namespace qn
