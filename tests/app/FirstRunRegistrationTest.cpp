// The first run registers ".qn2" for the user (MIME package, .desktop entry, icons, database
// refresh) and writes the 37-line uninstall record once; later runs add nothing; a folder that
// cannot be written gives the documented warnings without stopping the start.

#include "app/DesktopEntry.h"
#include "app/FileTypeRegistration.h"
#include "app/PrepareMainWindow.h"
#include "app/UninstallLog.h"
#include "ports/SettingsStore.h"
#include "support/TestGame.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// A host whose settings are the real INI store in a temporary configuration folder.
class IniHost : public FakeHost {
public:
    // The store reads and writes an INI file in the given folder, so a later start in the same
    // folder sees the FirstTime value an earlier start left.
    explicit IniHost(const QString& configFolder) : store(configFolder) {}
    IniSettingsStore store;
    // Routes all of the start's settings reads and writes to that INI file.
    SettingsStore& Settings() override { return store; }
};

// One start of the program against the same temporary folders.
struct ProgramStart {
    IniHost host;
    // host is declared before game, so it is fully built before game is given it.
    Game game{host};
    // Each object is one whole start: PrepareMainWindow runs in the constructor against the given
    // folders, with a program path that holds a blank.
    ProgramStart(const QString& config, const QString& data) : host(config)
    {
        host.desktop.dataFolder = data;
        host.desktop.programPath = QStringLiteral("/opt/My Games/quintaro");
        PrepareMainWindow(game);
    }
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so the contains and equality checks below fail
    // rather than stop the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct FirstRun : ::testing::Test {
    // root comes first so the paths below can be built from it. The config and data folders are
    // not created here; the start has to create them.
    QTemporaryDir root;
    QString config = root.filePath(QStringLiteral("config"));
    QString data = root.filePath(QStringLiteral("data"));
    // The settings path that the uninstall record's settings lines quote.
    QString settingsFile = config + QStringLiteral("/Quintaro.ini");
};

TEST_F(FirstRun, WritesTheRegistrationAndTheRecordOnce)
{
    {
        // The block ends the first start, destroying its game and host, before the files it left
        // behind are read.
        ProgramStart first(config, data);
        // The message is streamed only when the check fails, and then the list holds at least one
        // entry.
        EXPECT_TRUE(first.host.messages.empty()) << first.host.messages[0].text.toStdString();
        EXPECT_EQ(first.host.store.Read(QStringLiteral("MainWindow"), QStringLiteral("FirstTime")),
                  QStringLiteral("False"));
        // The databases are refreshed for the folders written.
        ASSERT_EQ(first.host.desktop.toolRuns.size(), 2u);
        // The MIME database is refreshed before the desktop database, and each tool is given only
        // the folder it indexes.
        EXPECT_EQ(first.host.desktop.toolRuns[0].program, QStringLiteral("update-mime-database"));
        EXPECT_EQ(first.host.desktop.toolRuns[0].arguments, QStringList{data + QStringLiteral("/mime")});
        EXPECT_EQ(first.host.desktop.toolRuns[1].program, QStringLiteral("update-desktop-database"));
        EXPECT_EQ(first.host.desktop.toolRuns[1].arguments, QStringList{data + QStringLiteral("/applications")});
    }
    const QByteArray package = ReadAll(data + QStringLiteral("/mime/packages/quintaro.xml"));
    EXPECT_TRUE(package.contains("<mime-type type=\"application/x-quintaro20-file\">"));
    EXPECT_TRUE(package.contains("<comment>Quintaro 2.0 Game File</comment>"));
    EXPECT_TRUE(package.contains("<glob pattern=\"*.qn2\"/>"));
    EXPECT_TRUE(package.contains("<icon name=\"quintaro\"/>"));
    const QByteArray entry = ReadAll(data + QStringLiteral("/applications/quintaro.desktop"));
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/My Games/quintaro\" %f\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-quintaro20-file;\n"));
    EXPECT_TRUE(entry.contains("\nIcon=quintaro\n"));
    // There is one PNG for each size in kIconPngSizes, square at that size. A missing file loads
    // as a null image and fails the size check.
    for (int size : kIconPngSizes) {
        const QImage icon(data + QStringLiteral("/icons/hicolor/%1x%1/apps/quintaro.png").arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size));
    }
    EXPECT_TRUE(ReadAll(data + QStringLiteral("/icons/hicolor/scalable/apps/quintaro.svg")).contains("<svg"));

    const QString logPath = data + QStringLiteral("/Quintaro/st6unst.log");
    const QByteArray record = ReadAll(logPath);
    // 37 CRLF pairs and 37 line feeds together mean every line ends in CRLF and none in a bare
    // line feed.
    EXPECT_EQ(record.count("\r\n"), 37);
    EXPECT_EQ(record.count('\n'), 37);
    EXPECT_TRUE(record.endsWith("\r\n"));

    // A second start is no first run: nothing is added, no tool runs.
    QFile::remove(data + QStringLiteral("/applications/quintaro.desktop"));
    // The desktop entry was removed just above, so its absence after this start shows that it was
    // not written again.
    ProgramStart second(config, data);
    EXPECT_TRUE(second.host.messages.empty());
    EXPECT_TRUE(second.host.desktop.toolRuns.empty());
    // The record is byte for byte the one the first start wrote: nothing is appended and nothing
    // is rewritten.
    EXPECT_EQ(ReadAll(logPath), record);
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/applications/quintaro.desktop")));
}

TEST_F(FirstRun, TheRecordHasTheDocumentedLinesInOrder)
{
    // The lines come straight from UninstallLogLines with no start needed; the settings file and
    // data folder only appear quoted inside them.
    const QStringList lines = UninstallLogLines(settingsFile, data);
    ASSERT_EQ(lines.size(), 37);
    const QString s = settingsFile;
    // The settings half, exactly: section key lines and their value lines.
    const QStringList settings{
        "ACTION: RegKey: \"" + s + "\", \"MainWindow\"",
        "ACTION: RegValue: \"" + s + "/MainWindow\", \"FirstTime\"",
        "ACTION: RegValue: \"" + s + "/MainWindow\", \"Left\"",
        "ACTION: RegValue: \"" + s + "/MainWindow\", \"Top\"",
        "ACTION: RegValue: \"" + s + "/MainWindow\", \"WindowState\"",
        "ACTION: RegKey: \"" + s + "\", \"Options\"",
        "ACTION: RegValue: \"" + s + "/Options\", \"BlueDeck\"",
        "ACTION: RegValue: \"" + s + "/Options\", \"DefPoints\"",
        "ACTION: RegValue: \"" + s + "/Options\", \"DeucesWild\"",
        "ACTION: RegValue: \"" + s + "/Options\", \"DoubleUp\"",
        "ACTION: RegValue: \"" + s + "/Options\", \"JacksOrBetter\"",
        "ACTION: RegValue: \"" + s + "/Options\", \"JacksOrBetter96\"",
        "ACTION: RegValue: \"" + s + "/Options\", \"Jokerpoker\"",
        "ACTION: RegValue: \"" + s + "/Options\", \"LoadLastGame\"",
        "ACTION: RegValue: \"" + s + "/Options\", \"RedDeck\"",
        "ACTION: RegValue: \"" + s + "/Options\", \"SoundEffects\"",
        "ACTION: RegKey: \"" + s + "\", \"RecentFiles\"",
        "ACTION: RegValue: \"" + s + "/RecentFiles\", \"File 1\"",
        "ACTION: RegValue: \"" + s + "/RecentFiles\", \"File 2\"",
        "ACTION: RegValue: \"" + s + "/RecentFiles\", \"File 3\"",
        "ACTION: RegValue: \"" + s + "/RecentFiles\", \"File 4\"",
        "ACTION: RegValue: \"" + s + "/RecentFiles\", \"Title 1\"",
        "ACTION: RegValue: \"" + s + "/RecentFiles\", \"Title 2\"",
        "ACTION: RegValue: \"" + s + "/RecentFiles\", \"Title 3\"",
        "ACTION: RegValue: \"" + s + "/RecentFiles\", \"Title 4\"",
        "ACTION: RegKey: \"" + s + "\", \"Bank\"",
        "ACTION: RegValue: \"" + s + "/Bank\", \"Credits\"",
    };
    // There are 27 settings lines: MainWindow's key and 4 values, Options' key and 10,
    // RecentFiles' key and 8, and Bank's key and 1. The message gives the one-based line number.
    for (int i = 0; i < settings.size(); ++i)
        EXPECT_EQ(lines[i], settings[i]) << "line " << i + 1;

    // The registration half: key and value forms in the documented order, naming what was written.
    const QString d = data;
    // The registration lines follow from index 27, and 27 + 10 = 37, the whole record. Each file
    // gets a key line under its folder and a value line with an empty name; the desktop entry adds
    // its group and its Exec value.
    const QStringList files{
        "ACTION: RegKey: \"" + d + "/mime/packages\", \"quintaro.xml\"",
        "ACTION: RegValue: \"" + d + "/mime/packages/quintaro.xml\", \"\"",
        "ACTION: RegKey: \"" + d + "/mime\", \"application/x-quintaro20-file.xml\"",
        "ACTION: RegValue: \"" + d + "/mime/application/x-quintaro20-file.xml\", \"\"",
        "ACTION: RegKey: \"" + d + "/icons/hicolor\", \"scalable/apps/quintaro.svg\"",
        "ACTION: RegValue: \"" + d + "/icons/hicolor/scalable/apps/quintaro.svg\", \"\"",
        "ACTION: RegKey: \"" + d + "\", \"applications\"",
        "ACTION: RegKey: \"" + d + "/applications\", \"quintaro.desktop\"",
        "ACTION: RegKey: \"" + d + "/applications/quintaro.desktop\", \"Desktop Entry\"",
        "ACTION: RegValue: \"" + d + "/applications/quintaro.desktop/Desktop Entry\", \"Exec\"",
    };
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(lines[27 + i], files[i]) << "line " << 28 + i;
}

TEST_F(FirstRun, AnUnwritableDataFolderWarnsTwiceAndTheStartGoesOn)
{
    // A plain file where the data folder should be: nothing can be created under it.
    QFile blocker(data);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ProgramStart run(config, data);
    // Exactly two warnings, in this order: the uninstall record's first, then the registration's.
    ASSERT_EQ(run.host.messages.size(), 2u);
    EXPECT_EQ(run.host.messages[0].text, UninstallLogWarning());
    EXPECT_EQ(run.host.messages[0].text,
              QStringLiteral("The uninstall information may be corrupt. If you decide to uninstall Quintaro 2.0 "
                             "you may need to do it manually. The Readme.txt file has instructions."));
    EXPECT_EQ(run.host.messages[1].text,
              QStringLiteral("There was an error registering the game extension, qn2. You will not be able to "
                             "select a game file from Explorer to start Quintaro"));
    for (const ShownMessage& m : run.host.messages) {
        EXPECT_EQ(m.title, QStringLiteral("Quintaro"));
        EXPECT_EQ(m.icon, MsgIcon::Warning);
    }
    // Nothing was written, so no database tool is run.
    EXPECT_TRUE(run.host.desktop.toolRuns.empty());
    // Not retried on later runs.
    EXPECT_EQ(run.host.store.Read(QStringLiteral("MainWindow"), QStringLiteral("FirstTime")), QStringLiteral("False"));
    // The caption shows that the start went on and set up the window.
    EXPECT_EQ(run.game.table.caption, QStringLiteral("Quintaro - [untitled]"));
}

TEST_F(FirstRun, AFailingDatabaseToolWarnsAMissingOneDoesNot)
{
    using Result = DesktopIntegration::ToolResult;
    // Missing and Done both let the two tools run with no message. Failed stops after the first
    // tool, with one warning.
    for (Result result : {Result::Missing, Result::Done, Result::Failed}) {
        TestGame t;
        t.state.sAppTitle = QStringLiteral("Quintaro");
        // The fake gives every tool run the same result, so the first tool's result decides the
        // case.
        t.host.desktop.runTool = [result](const QString&, const QStringList&) { return result; };
        RegisterFileType(t.host, t.state.sAppTitle);
        EXPECT_EQ(t.host.messages.size(), result == Result::Failed ? 1u : 0u);
        // A failing first tool stops the registration there.
        EXPECT_EQ(t.host.desktop.toolRuns.size(), result == Result::Failed ? 1u : 2u);
    }
}

}  // namespace
}  // namespace qn::test
