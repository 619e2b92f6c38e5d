#pragma once
// Work split over threads: part 0 runs on the calling thread, every other part on a thread of
// its own. Every thread is joined before RunParts returns, whichever part throws; the first
// part's exception (in part order) is then thrown again on the calling thread.

#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace qn {

template <typename Part>
void RunParts(std::size_t parts, Part part)
{
    std::vector<std::exception_ptr> failures(parts);
    const auto guarded = [&](std::size_t i) {
        try {
            part(i);
        } catch (...) {
            failures[i] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;  // a jthread joins when it goes out of scope
        helpers.reserve(parts);
        for (std::size_t i = 1; i < parts; ++i)
            helpers.emplace_back(guarded, i);
        guarded(0);
    }
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

}  // namespace qn
