#pragma once
// The program's BackgroundWork: a thread of its own runs the work, one piece after another, below
// the window thread's priority, and each result is handed back through the window thread's event
// queue. Long work has threads of its own, so nothing else queues behind it. Destroying it stops the
// long work, waits for the pieces under way and drops the results not yet handed back.

#include "ports/BackgroundWork.h"

#include <QObject>
#include <QThreadPool>
#include <stop_token>

namespace qn {

class QtBackgroundWork : public BackgroundWork {
public:
    // Made on the window's thread; `done` runs there.
    QtBackgroundWork();
    ~QtBackgroundWork() override;

    void Run(std::function<void()> work, std::function<void()> done, bool urgent) override;
    void RunLong(std::stop_token stop, std::function<void(std::stop_token)> work,
                 std::function<void()> done) override;

private:
    void GiveWayToTheWindow() const;

    int workNice_ = 0;  // Linux's nice value for the work, below the window's thread
    QObject receiver_;  // lives on the window's thread; queued results die with it
    QThreadPool pool_;
    QThreadPool longPool_;
    std::stop_source ending_;  // asked when the program ends: long work gives up
};

}  // namespace qn
