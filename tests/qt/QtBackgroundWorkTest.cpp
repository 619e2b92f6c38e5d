// The program's background work runs below the window thread's priority, and so do the threads
// the work starts, while the window's thread keeps its own.

#include "qt/QtBackgroundWork.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qn::test
