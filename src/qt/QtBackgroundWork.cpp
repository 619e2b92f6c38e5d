#include "qt/QtBackgroundWork.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace qn {
namespace {

// The work gives way to the window's thread, which must answer within milliseconds, yet keeps a
// share of the processor beside other programs. On Linux each thread has a nice value of its own
// and the threads it starts (the strategy's helpers) inherit it; there Qt's priorities other than
// Idle change nothing, and Idle would starve the work behind any busy program.
#ifdef Q_OS_LINUX
int CurrentThreadNice()
{
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}
#endif

}  // namespace

QtBackgroundWork::QtBackgroundWork()
{
    // One piece at a time: the strategy's work already uses two threads of its own.
    pool_.setMaxThreadCount(1);
    // A bankroll question beside the making of a game's strategy tables.
    longPool_.setMaxThreadCount(2);
#ifdef Q_OS_LINUX
    workNice_ = std::min(CurrentThreadNice() + 10, 19);
#endif
}

QtBackgroundWork::~QtBackgroundWork()
{
    ending_.request_stop();
    pool_.clear();
    longPool_.clear();
    longPool_.waitForDone();
    pool_.waitForDone();
}

void QtBackgroundWork::GiveWayToTheWindow() const
{
#ifdef Q_OS_LINUX
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), workNice_);
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

void QtBackgroundWork::Run(std::function<void()> work, std::function<void()> done, bool urgent)
{
    const auto piece = [this, work = std::move(work), done = std::move(done)]() mutable {
        GiveWayToTheWindow();
        work();
        QMetaObject::invokeMethod(&receiver_, std::move(done), Qt::QueuedConnection);
    };
    pool_.start(piece, urgent ? 1 : 0);
}

void QtBackgroundWork::RunLong(std::stop_token stop, std::function<void(std::stop_token)> work,
                               std::function<void()> done)
{
    const auto piece = [this, stop = std::move(stop), work = std::move(work), done = std::move(done)]() mutable {
        GiveWayToTheWindow();
        {
            // Either the caller or the program's end stops the work.
            std::stop_source either;
            const auto stopEither = [&either] { either.request_stop(); };
            const std::stop_callback byCaller(stop, stopEither);
            const std::stop_callback byEnd(ending_.get_token(), stopEither);
            work(either.get_token());
        }
        QMetaObject::invokeMethod(&receiver_, std::move(done), Qt::QueuedConnection);
    };
    longPool_.start(piece);
}

}  // namespace qn
