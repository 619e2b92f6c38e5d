// The program's background work runs below the window thread's priority, and so do the threads
// the work starts, while the window's thread keeps its own. Long work never holds up the rest, and
// the end of the program stops it.

#include "qt/QtBackgroundWork.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <latch>
#include <thread>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace qn::test {
namespace {

#ifdef Q_OS_LINUX
int ThreadNice()
{
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

TEST(QtBackgroundWork, WorkAndItsThreadsRunBelowTheWindowsThread)
{
    const int window = ThreadNice();
    ASSERT_LT(window, 19) << "nothing is below a thread at the lowest priority";
    int work = window;
    int helper = window;
    bool done = false;
    QtBackgroundWork background;
    background.Run(
        [&] {
            work = ThreadNice();
            std::thread([&] { helper = ThreadNice(); }).join();
        },
        [&] { done = true; }, false);
    while (!done)  // the result comes back as an event; this sleeps until it is posted
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    EXPECT_GT(work, window);
    EXPECT_EQ(helper, work);
    EXPECT_EQ(ThreadNice(), window);
}
#endif

// Sleeps until `flag` is set by a result handed back to the window's thread.
void AwaitResult(const bool& flag)
{
    while (!flag)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

TEST(QtBackgroundWork, UrgentAndOrdinaryWorkRunWhileLongWorkIsBusy)
{
    // The long work is held until both others have come back: were they queued behind it, neither
    // would ever come.
    std::latch othersBack(1);
    bool longDone = false;
    bool urgentDone = false;
    bool ordinaryDone = false;
    QtBackgroundWork background;
    background.RunLong({}, [&](std::stop_token) { othersBack.wait(); }, [&] { longDone = true; });
    background.Run([] {}, [&] { urgentDone = true; }, true);
    background.Run([] {}, [&] { ordinaryDone = true; }, false);
    AwaitResult(urgentDone);
    AwaitResult(ordinaryDone);
    EXPECT_FALSE(longDone);
    othersBack.count_down();
    AwaitResult(longDone);
}

TEST(QtBackgroundWork, TheEndStopsLongWorkAndTheCallerCanStopItToo)
{
    std::latch started(1);
    bool stoppedByEnd = false;
    {
        QtBackgroundWork background;
        background.RunLong({}, [&](std::stop_token stop) {
            started.count_down();
            while (!stop.stop_requested())
                std::this_thread::yield();
            stoppedByEnd = true;
        }, [] {});
        started.wait();
    }  // waits for the work, which only ends once stopped
    EXPECT_TRUE(stoppedByEnd);

    QtBackgroundWork background;
    std::stop_source caller;
    std::latch running(1);
    bool done = false;
    background.RunLong(caller.get_token(), [&](std::stop_token stop) {
        running.count_down();
        while (!stop.stop_requested())
            std::this_thread::yield();
    }, [&] { done = true; });
    running.wait();
    caller.request_stop();
    AwaitResult(done);
}

}  // namespace
}  // namespace qn::test
