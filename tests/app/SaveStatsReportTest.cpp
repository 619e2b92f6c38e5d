// Save writes the report through the save-file dialog as single-byte text with CR LF line ends;
// Cancel does nothing and a file error is reported titled "Game Menu".

#include "app/SaveStatsReport.h"
#include "stats/GameStats.h"
#include "stats/StatsReport.h"
#include "support/StatsTestGame.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct SaveFixture {
    GameStats Stats() { return TakeGameStats(t.state, t.table, t.game.trainer); }

    StatsGame t{"jb96", {10, 4, 50, 45}, {{Flush, 2}}};
    QTemporaryDir dir;
};

// It starts where the game-file dialog starts: the program's folder when it may be written, else
// the documents folder (an installed game's folder is not the player's to write).
TEST(SaveStatsReport, AsksForATextFileWhereTheGameFileDialogStarts)
{
    QTemporaryDir writable;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const std::pair<QString, QString> cases[] = {
        {writable.path(), writable.path()},
        {writable.filePath(QStringLiteral("missing/bin")), documents},
    };
    for (const auto& [programFolder, expected] : cases) {
        SaveFixture f;
        f.t.host.programFolder = programFolder;
        SaveStatsReport(f.t.game.host, f.t.game.table, f.Stats());
        ASSERT_EQ(f.t.host.fileDialogs.size(), 1u);
        const FileDialogRequest& request = f.t.host.fileDialogs.front();
        EXPECT_EQ(request.mode, FileDialogRequest::Mode::Save);
        EXPECT_EQ(request.title, QStringLiteral("Save Statistics"));
        EXPECT_EQ(request.filters, (QStringList{"Text Files (*.txt)", "All Files (*)"}));
        EXPECT_EQ(request.initialFolder, expected) << programFolder.toStdString();
        EXPECT_TRUE(request.fileName.isEmpty());
    }
}

TEST(SaveStatsReport, WritesTheReportLinesWithCrLf)
{
    for (const char* name : {"stats.txt", "stats", "report.log"}) {
        SaveFixture f;
        ASSERT_TRUE(f.dir.isValid());
        const QString path = f.dir.filePath(QString::fromLatin1(name));
        f.t.host.fileDialogAnswers.push_back(path);
        const GameStats stats = f.Stats();
        SaveStatsReport(f.t.game.host, f.t.game.table, stats);

        // The name is used as typed: no extension is added.
        EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(name)});
        const QByteArray bytes = ReadAll(path);
        EXPECT_EQ(bytes, (StatsReportLines(stats).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        EXPECT_TRUE(bytes.startsWith("Game Statistics for [untitled]\r\n\r\n9/6 Jacks Or Better\r\n"));
        EXPECT_TRUE(bytes.contains("\r\nFlush          \t           2   50.00%\r\n"));
        EXPECT_TRUE(f.t.host.messages.empty());
        EXPECT_FALSE(f.t.table.busy);
    }
}

TEST(SaveStatsReport, ReplacesAnExistingFile)
{
    SaveFixture f;
    const QString path = f.dir.filePath(QStringLiteral("old.txt"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    f.t.host.fileDialogAnswers.push_back(path);
    SaveStatsReport(f.t.game.host, f.t.game.table, f.Stats());
    EXPECT_TRUE(ReadAll(path).startsWith("Game Statistics for "));
    EXPECT_FALSE(ReadAll(path).contains('x'));
}

TEST(SaveStatsReport, WritesSingleByteText)
{
    SaveFixture f;
    f.t.table.caption = QStringLiteral("Quintaro - Caf\u00e9 \u20ac");
    const QString path = f.dir.filePath(QStringLiteral("latin.txt"));
    f.t.host.fileDialogAnswers.push_back(path);
    SaveStatsReport(f.t.game.host, f.t.game.table, f.Stats());
    // One byte per character; a character outside Latin-1 becomes a question mark.
    EXPECT_TRUE(ReadAll(path).startsWith("Game Statistics for Caf\xe9 ?\r\n"));
}

TEST(SaveStatsReport, CancelEndsSilently)
{
    SaveFixture f;
    f.t.host.fileDialogAnswers.push_back(std::nullopt);
    SaveStatsReport(f.t.game.host, f.t.game.table, f.Stats());
    EXPECT_EQ(f.t.host.fileDialogs.size(), 1u);
    EXPECT_TRUE(f.t.host.messages.empty());
    EXPECT_FALSE(f.t.table.busy);
    EXPECT_TRUE(QDir(f.dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(SaveStatsReport, FileErrorsAreReportedUnderGameMenu)
{
    SaveFixture f;
    // Tests run as root, so a folder without write permission would still be writable: a path
    // whose folder is a regular file cannot be created by anyone.
    const QString notAFolder = f.dir.filePath(QStringLiteral("plain-file"));
    {
        QFile file(notAFolder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const std::pair<QString, const char*> cases[] = {
        {notAFolder + QStringLiteral("/stats.txt"), "75: Path/File access error"},
        {QStringLiteral("/dev/full"), "61: Disk full"},
    };
    for (const auto& [path, text] : cases) {
        f.t.host.messages.clear();
        f.t.host.fileDialogAnswers.push_back(path);
        SaveStatsReport(f.t.game.host, f.t.game.table, f.Stats());
        ASSERT_EQ(f.t.host.messages.size(), 1u) << path.toStdString();
        const ShownMessage& shown = f.t.host.messages.front();
        EXPECT_EQ(shown.text, QLatin1String(text));
        EXPECT_EQ(shown.title, QStringLiteral("Game Menu"));
        EXPECT_EQ(shown.icon, MsgIcon::Warning);
        EXPECT_EQ(shown.buttons, MsgButtons::Ok);
        EXPECT_FALSE(f.t.table.busy);
    }
}

}  // namespace
}  // namespace qn::test
