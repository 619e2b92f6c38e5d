// Only one game runs per user: a second lock in the same place is refused until the first is
// released, and a lock left behind by a dead program is taken over.

#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

TEST(SingleInstance, SecondInstanceIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir dir;
    auto first = std::make_unique<SingleInstance>(dir.path());
    ASSERT_TRUE(first->Acquire());
    SingleInstance second(dir.path());
    EXPECT_FALSE(second.Acquire());
    first.reset();
    EXPECT_TRUE(second.Acquire());
}

TEST(SingleInstance, StaleLockOfADeadProgramIsTakenOver)
{
    QTemporaryDir dir;
    QFile stale(QDir(dir.path()).filePath(QStringLiteral("quintaro.lock")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // A process id that does not run on this machine.
    stale.write(QByteArray("999999\nquintaro\n") + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    SingleInstance instance(dir.path());
    EXPECT_TRUE(instance.Acquire());
}

}  // namespace
}  // namespace qn::test
