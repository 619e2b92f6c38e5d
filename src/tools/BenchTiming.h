#pragma once
// Wall and processor time of a piece of work, for the benchmarks: on a busy machine the wall time
// grows, the processor time (of every thread together) does not.

#include <chrono>
#include <ctime>

namespace qn {

struct Timing {
    double wall = 0;  // seconds
    double cpu = 0;   // seconds, all threads
};

template <typename Work>
Timing Time(Work work)
{
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    work();
    Timing t;
    t.cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    t.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return t;
}

}  // namespace qn
