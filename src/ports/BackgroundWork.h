#pragma once
// Work that must not hold up the window (the strategy figures take seconds): it runs away from
// the window's thread and its result comes back on it. The program installs a thread pool; tests
// install a queue they run step by step. Without one the work runs at once, inside the call.

#include <functional>

namespace qn {

class BackgroundWork {
public:
    virtual ~BackgroundWork() = default;
    // Runs `work` off the window's thread, then `done` on the window's thread. `work` touches
    // nothing of the game; `done` may. Urgent work (what the hand on the table waits for) goes
    // before the work queued ahead of it.
    virtual void Run(std::function<void()> work, std::function<void()> done, bool urgent) = 0;
};

}  // namespace qn
