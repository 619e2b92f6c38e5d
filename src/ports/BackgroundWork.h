#pragma once
// Work that must not hold up the window (the strategy figures take seconds): it runs away from
// the window's thread and its result comes back on it. The program installs a thread pool; tests
// install a queue they run step by step. Without one the work runs at once, inside the call.

#include <functional>
#include <stop_token>

namespace qn {

class BackgroundWork {
public:
    virtual ~BackgroundWork() = default;
    // Runs `work` off the window's thread, then `done` on the window's thread. `work` touches
    // nothing of the game; `done` may. Urgent work (what the hand on the table waits for) goes
    // before the work queued ahead of it.
    virtual void Run(std::function<void()> work, std::function<void()> done, bool urgent) = 0;
    // Work that takes much longer (a bankroll question, a strategy table: seconds each) runs apart, so
    // that neither urgent nor ordinary work ever waits behind it. `work` is handed a token that
    // is stopped once `stop` is, or the program ends, and gives up soon after; `done` follows on
    // the window's thread, unless the program has ended.
    virtual void RunLong(std::stop_token stop, std::function<void(std::stop_token)> work,
                         std::function<void()> done) = 0;
};

}  // namespace qn
