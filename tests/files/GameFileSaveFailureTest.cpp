// A failed save is no save: the file that was there stays as it was, the game stays changed, the
// caller learns it through the result and iDlgError, and the player through one error message.

#include "GameFileFixture.h"

#include "files/GameFile.h"
#include "rules/GameError.h"

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace qn::test {
namespace {

void ExpectFailedSave(StartedGame& t, int error)
{
    EXPECT_TRUE(t.state.bChange);
    EXPECT_EQ(t.state.iDlgError, err::Cancelled);
    EXPECT_FALSE(t.table.busy);
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text, QStringLiteral("%1: %2").arg(error).arg(StandardErrorText(error)));
    EXPECT_EQ(t.host.messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("Open or Save Game"));
}

// The tests run as root, whom permissions do not stop; these places refuse a file to anyone.
TEST(FailedSave, APlaceThatCannotHoldTheFile)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString regularFile = folder.filePath(QStringLiteral("plain"));
    WriteWholeFile(regularFile, "old content");
    const QString folderAtTarget = folder.filePath(QStringLiteral("game.qn2"));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("game.qn2")));
    WriteWholeFile(QDir(folderAtTarget).filePath(QStringLiteral("inside")), "kept");

    struct Case {
        QString path;
        int error;  // what Qt's file error for the place maps to
    };
    for (const Case& c : {Case{regularFile + QStringLiteral("/game.qn2"), err::PathFileAccessError},
                          Case{folderAtTarget, err::DiskFull},
                          Case{folder.filePath(QStringLiteral("no/such/folder/game.qn2")), err::PathFileAccessError}}) {
        StartedGame t;
        t.state.bChange = true;
        EXPECT_FALSE(OpenOrSaveFile(t.game, c.path, kWriteGameFile)) << c.path.toStdString();
        ExpectFailedSave(t, c.error);
    }
    EXPECT_EQ(ReadWholeFile(regularFile), QByteArray("old content"));
    EXPECT_EQ(ReadWholeFile(QDir(folderAtTarget).filePath(QStringLiteral("inside"))), QByteArray("kept"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}

// While the limit is on, no file of this process may grow past `bytes`; the signal that would
// end the process is ignored, so the write fails instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool active() const { return active_; }

private:
    rlimit before_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};

TEST(FailedSave, AWriteCutShortKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("game.qn2"));
    StartedGame t;
    ASSERT_TRUE(OpenOrSaveFile(t.game, path, kWriteGameFile));
    const QByteArray old = ReadWholeFile(path);

    t.state.vPoints = 777;
    t.state.bChange = true;
    {
        const FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(OpenOrSaveFile(t.game, path, kWriteGameFile));
    }
    ExpectFailedSave(t, err::DiskFull);
    EXPECT_EQ(ReadWholeFile(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no half-written file left over

    t.host.messages.clear();
    t.state.iDlgError = 0;
    ASSERT_TRUE(OpenOrSaveFile(t.game, path, kWriteGameFile));
    EXPECT_FALSE(t.state.bChange);
    EXPECT_EQ(FileLines(ReadWholeFile(path)).at(6), QStringLiteral("CurScore=777"));
}

}  // namespace
}  // namespace qn::test
