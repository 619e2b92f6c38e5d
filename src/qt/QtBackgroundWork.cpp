#include "qt/QtBackgroundWork.h"

#include <QMetaObject>

namespace qn {

QtBackgroundWork::QtBackgroundWork()
{
    // One piece at a time: the strategy's work already uses two threads of its own.
    pool_.setMaxThreadCount(1);
}

QtBackgroundWork::~QtBackgroundWork()
{
    pool_.clear();
    pool_.waitForDone();
}

void QtBackgroundWork::Run(std::function<void()> work, std::function<void()> done, bool urgent)
{
    const auto piece = [this, work = std::move(work), done = std::move(done)]() mutable {
        work();
        QMetaObject::invokeMethod(&receiver_, std::move(done), Qt::QueuedConnection);
    };
    pool_.start(piece, urgent ? 1 : 0);
}

}  // namespace qn
