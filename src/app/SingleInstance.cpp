#include "app/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace qn {

SingleInstance::SingleInstance(const QString& folder)
{
    const QString dir = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
    QDir().mkpath(dir);
    lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(QStringLiteral("quintaro.lock")));
    lock_->setStaleLockTime(0);  // only a live process holds the lock
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Acquire()
{
    if (lock_->isLocked())
        return true;
    if (lock_->tryLock(0))
        return true;
    // A lock whose owner is gone is stale: take it over.
    if (lock_->error() == QLockFile::LockFailedError && lock_->removeStaleLockFile())
        return lock_->tryLock(0);
    return false;
}

}  // namespace qn
