#pragma once
// BackgroundWork for tests: the work waits in a queue until the test runs it, so a test sees the
// window's side before and after each result arrives, on one thread, without waiting.

#include "ports/BackgroundWork.h"

#include <deque>
#include <utility>

namespace qn::test {

class SteppedWork : public BackgroundWork {
public:
    void Run(std::function<void()> work, std::function<void()> done, bool urgent) override
    {
        urgent ? queue_.emplace_front(std::move(work), std::move(done))
               : queue_.emplace_back(std::move(work), std::move(done));
    }
    // Long work waits in the same queue; its token is the caller's.
    void RunLong(std::stop_token stop, std::function<void(std::stop_token)> work, std::function<void()> done) override
    {
        queue_.emplace_back([stop = std::move(stop), work = std::move(work)] { work(stop); }, std::move(done));
    }
    std::size_t Waiting() const { return queue_.size(); }
    // Runs the first piece and hands its result back.
    void Step()
    {
        auto [work, done] = std::move(queue_.front());
        queue_.pop_front();
        work();
        done();
    }
    void RunAll()
    {
        while (!queue_.empty())
            Step();
    }

private:
    std::deque<std::pair<std::function<void()>, std::function<void()>>> queue_;
};

}  // namespace qn::test
