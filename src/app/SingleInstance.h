#pragma once
// One running game per user: a lock file in the user's runtime folder. A lock left by a program
// that died is taken over.

#include <QString>
#include <memory>

class QLockFile;

namespace qn {

class SingleInstance {
public:
    // The lock in `folder` (the user's runtime folder when empty).
    explicit SingleInstance(const QString& folder = {});
    ~SingleInstance();

    // True when this is the only running instance (the lock is now ours).
    bool Acquire();

private:
    std::unique_ptr<QLockFile> lock_;
};

inline const QString kAlreadyRunningText =
    QStringLiteral("Quintaro 2.0 is already running. Please check your Taskbar.");
inline const QString kAlreadyRunningTitle = QStringLiteral("Quintaro 2.0");

}  // namespace qn
