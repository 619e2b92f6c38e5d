#pragma once
// One command at a time. A command yields to the window while it runs (card animation, waited
// tunes, message boxes); input arriving then must not start a second command inside the first,
// or a quick second key would draw twice or settle a Double Up twice. Such input is dropped, not
// queued, and a request to close the window waits until the running command has ended.

#include <functional>

namespace qn {

class CommandGate {
public:
    // Runs `command` unless another one is running. Returns false when the input was dropped.
    bool Run(const std::function<void()>& command);
    bool Running() const { return running_; }

    // True when the window may close now. While a command runs the request is kept instead, and
    // `onDeferredClose` is called once that command has ended.
    bool RequestClose();
    std::function<void()> onDeferredClose;

private:
    bool running_ = false;
    bool closePending_ = false;
};

}  // namespace qn
