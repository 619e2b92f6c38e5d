/*
 * Run blocks nested commands with the running_ flag, and a close requested meanwhile is held in
 * closePending_ until the command has returned.
 */
#include "play/CommandGate.h"

namespace qn {

bool CommandGate::Run(const std::function<void()>& command)
{
    if (running_)
        return false;
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    };
    {
        // The guard clears running_ even if the command throws, so the gate never stays shut.
        Running guard(running_);
        command();
    }
    // The deferred close runs after running_ is already false.
    if (closePending_) {
        closePending_ = false;
        if (onDeferredClose)
            onDeferredClose();
    }
    return true;
}

bool CommandGate::RequestClose()
{
    if (!running_)
        return true;
    closePending_ = true;
    return false;
}

}  // namespace qn
