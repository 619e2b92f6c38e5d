// The Game menu's file commands: the save question, New / Open / Save / Save As, the four
// recent files with their menu captions, and opening a game at start-up.

#include "app/FileCommands.h"
#include "app/PrepareMainWindow.h"
#include "files/GameFile.h"
#include "support/TestGame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Turns off loading the last game so PrepareMainWindow starts an untitled game, then clears the
// sounds recorded during preparation, so each test sees only its own. Files live in a temporary
// folder removed with the fixture.
struct FileTable : TestGame {
    QTemporaryDir dir;

    FileTable()
    {
        host.settings.Set("Options", "LoadLastGame", "False");
        PrepareMainWindow(game);
        host.sounds.clear();
    }
    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Saves the current game under a new name through Save Game As.
    void SaveAs(const QString& path)
    {
        // File-dialog answers are queued on the host before the call and taken by the dialog that
        // Save Game As opens.
        host.fileDialogAnswers.push_back(path);
        SaveGameAs(game);
    }
    // Entry 0 of the file list is the separator shown once the list has a file; entries 1 to 4
    // hold the files.
    QString Caption(int n) const { return game.menus.mnuFileList(n).caption; }
    const std::vector<ShownMessage>& Messages() const { return host.messages; }
};

TEST(RecentFiles, SavesFillTheListAndTheOldestFallsOff)
{
    FileTable t;
    t.state.bChange = true;
    t.host.fileDialogAnswers.push_back(t.Path("one.qn2"));
    // Untitled with a change, SaveGame asks for a name in a Save dialog and writes the file.
    // Writing clears the change, titles the window and shows the separator and entry 1 only. The
    // dialog folder becomes the file's folder with a trailing slash.
    SaveGame(t.game);  // untitled: asks for a name
    ASSERT_EQ(t.host.fileDialogs.size(), 1u);
    EXPECT_EQ(t.host.fileDialogs[0].title, QStringLiteral("Save Game"));
    EXPECT_EQ(t.host.fileDialogs[0].mode, FileDialogRequest::Mode::Save);
    EXPECT_TRUE(QFile::exists(t.Path("one.qn2")));
    EXPECT_FALSE(t.state.bChange);
    EXPECT_EQ(t.table.caption, QStringLiteral("Quintaro - one.qn2"));
    EXPECT_TRUE(t.game.menus.mnuFileList(0).visible);
    EXPECT_EQ(t.Caption(1), QStringLiteral("&1 ") + t.Path("one.qn2"));
    EXPECT_TRUE(t.game.menus.mnuFileList(1).visible);
    EXPECT_FALSE(t.game.menus.mnuFileList(2).visible);
    EXPECT_EQ(t.table.dialogFolder, t.dir.path() + QLatin1Char('/'));

    // Four more saves push one.qn2 off: the newest is entry 1, two.qn2 is now entry 4, and the
    // count stops at four.
    for (const char* name : {"two.qn2", "three.qn2", "four.qn2", "five.qn2"})
        t.SaveAs(t.Path(QString::fromLatin1(name)));
    EXPECT_EQ(t.state.sRecentFile(1), t.Path("five.qn2"));
    EXPECT_EQ(t.state.sRecentFile(4), t.Path("two.qn2"));
    EXPECT_EQ(t.Caption(4), QStringLiteral("&4 ") + t.Path("two.qn2"));
    for (int n = 1; n <= 4; ++n)
        EXPECT_NE(t.state.sRecentFile(n), t.Path("one.qn2"));
    EXPECT_EQ(t.state.iRecentCount, 4);
}

TEST(RecentFiles, LongPathsShortenAtAddAndAtStartUp)
{
    // A 40-character path shows in full when added; at the next start-up "&1 " and the path pass
    // 40 characters and the caption is shortened.
    FileTable t;
    const QString folder = t.dir.path() + QStringLiteral("/d");
    QDir().mkpath(folder);
    QString name = QStringLiteral("x.qn2");
    // Pads the name with 'g' so the whole path is exactly 40 characters: 40 minus the folder, one
    // slash and the five characters of "x.qn2".
    name = QString(40 - folder.size() - 1 - name.size(), QLatin1Char('g')) + name;
    const QString path = folder + QLatin1Char('/') + name;
    ASSERT_EQ(path.size(), 40);
    t.SaveAs(path);
    EXPECT_EQ(t.Caption(1), QStringLiteral("&1 ") + path);

    QDir().mkpath(t.dir.path() + QStringLiteral("/a-rather-long-folder-name"));
    t.state.sRecentFile(2) = t.dir.path() + QStringLiteral("/a-rather-long-folder-name/") + QString(45, QLatin1Char('t'));
    t.state.sRecentTitle(2) = QString(45, QLatin1Char('t'));
    // ShowRecentFiles rebuilds every caption as at start-up. A caption whose "&n " plus path
    // passes 40 characters keeps the path's first three characters, ".../" and the title, and a
    // title over 40 characters is cut to 40 followed by "...".
    ShowRecentFiles(t.game);
    EXPECT_EQ(t.Caption(1), QStringLiteral("&1 ") + path.left(3) + QStringLiteral(".../") + name);
    EXPECT_EQ(t.Caption(2), QStringLiteral("&2 ") + t.dir.path().left(3) + QStringLiteral(".../") +
                                QString(40, QLatin1Char('t')) + QStringLiteral("..."));
    // Both entries count, including the one set directly.
    EXPECT_EQ(t.state.iRecentCount, 2);

    // Added with a path over 40 characters: three characters, ".../" and the title.
    t.SaveAs(t.state.sRecentFile(2) + QStringLiteral("-new"));
    EXPECT_EQ(t.Caption(1), QStringLiteral("&1 ") + t.dir.path().left(3) + QStringLiteral(".../") +
                                QString(40, QLatin1Char('t')) + QStringLiteral("..."));
    EXPECT_EQ(t.state.sRecentTitle(1), QString(45, QLatin1Char('t')) + QStringLiteral("-new"));
}

TEST(RecentFiles, AnAmpersandInANameShowsAsItself)
{
    FileTable t;
    t.SaveAs(t.Path("R&D.qn2"));
    // The ampersand is doubled in the caption so the menu shows it rather than taking it as a
    // shortcut marker.
    EXPECT_EQ(t.Caption(1), QStringLiteral("&1 ") + t.Path("R&&D.qn2"));
}

TEST(OpenGame, AFileAlreadyListedAsksOnceAndMovesToTheTop)
{
    FileTable t;
    for (const char* name : {"a.qn2", "b.qn2", "c.qn2"})
        t.SaveAs(t.Path(QString::fromLatin1(name)));
    t.state.bChange = true;
    // Three saves leave c, b, a as entries 1 to 3. Answering No drops the change, and opening
    // a.qn2 moves it to the top with the others shifting down, after a single question.
    t.host.answers = {MsgAnswer::No};
    t.host.fileDialogAnswers.push_back(t.Path("a.qn2"));  // entry 3
    OpenGame(t.game);
    ASSERT_EQ(t.Messages().size(), 1u);
    EXPECT_EQ(t.Messages()[0].text, QStringLiteral("Do you want to save the current game?"));
    EXPECT_EQ(t.Messages()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(t.host.fileDialogs.back().title, QStringLiteral("Open Game"));
    EXPECT_EQ(t.state.sRecentFile(1), t.Path("a.qn2"));
    EXPECT_EQ(t.state.sRecentFile(2), t.Path("c.qn2"));
    EXPECT_EQ(t.state.sRecentFile(3), t.Path("b.qn2"));
    EXPECT_EQ(t.Caption(1), QStringLiteral("&1 ") + t.Path("a.qn2"));
    EXPECT_EQ(t.Caption(3), QStringLiteral("&3 ") + t.Path("b.qn2"));
    EXPECT_EQ(t.table.caption, QStringLiteral("Quintaro - a.qn2"));
}

TEST(OpenGame, MissingInvalidAndMidHandFiles)
{
    FileTable t;
    t.host.fileDialogAnswers.push_back(t.Path("none.qn2"));
    OpenGame(t.game);
    ASSERT_EQ(t.Messages().size(), 1u);
    // A missing file is reported as its path, two CRLF line breaks and "File not found.", as a
    // warning titled Open Game.
    EXPECT_EQ(t.Messages()[0].text, t.Path("none.qn2") + QStringLiteral("\r\n\r\nFile not found."));
    EXPECT_EQ(t.Messages()[0].title, QStringLiteral("Open Game"));
    EXPECT_EQ(t.Messages()[0].icon, MsgIcon::Warning);

    QFile junk(t.Path("junk.qn2"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a game\r\n");
    junk.close();
    t.host.fileDialogAnswers.push_back(t.Path("junk.qn2"));
    OpenGame(t.game);
    EXPECT_EQ(t.Messages().back().text, t.Path("junk.qn2") +
                                            QStringLiteral("\r\n\r\nNot a valid Quintaro game file or the file is corrupt."));
    // After the invalid file the game stays untitled.
    EXPECT_EQ(t.table.caption, QStringLiteral("Quintaro - [untitled]"));

    // While a draw is pending, OpenGame refuses with a message asking to finish the hand.
    t.state.round.iGameState = kDrawPending;
    OpenGame(t.game);
    EXPECT_EQ(t.Messages().back().text, QStringLiteral("Please finish the current hand first."));
    EXPECT_EQ(t.Messages().back().title, QStringLiteral("Open Game"));
}

TEST(SaveGame, TitledGameWritesWithoutADialog)
{
    FileTable t;
    t.SaveAs(t.Path("g.qn2"));
    t.state.vPoints = 444;
    t.state.bChange = true;
    const auto dialogs = t.host.fileDialogs.size();
    SaveGame(t.game);
    EXPECT_EQ(t.host.fileDialogs.size(), dialogs);
    EXPECT_FALSE(t.state.bChange);
    QFile file(t.Path("g.qn2"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved file holds the score as a CurScore line ending in CRLF.
    EXPECT_TRUE(file.readAll().contains("CurScore=444\r\n"));
}

TEST(SaveGame, SaveAsOntoAListedFileWritesReadsBackAndMovesIt)
{
    FileTable t;
    t.SaveAs(t.Path("first.qn2"));
    t.SaveAs(t.Path("second.qn2"));
    t.state.vPoints = 77;
    t.state.bChange = true;
    // Saving onto entry 2 moves that entry to the top rather than listing it twice. The game is
    // then read back from the file, so the 77 points survive and both flags are clear.
    t.SaveAs(t.Path("first.qn2"));  // entry 2
    EXPECT_EQ(t.state.sRecentFile(1), t.Path("first.qn2"));
    EXPECT_EQ(t.state.sRecentFile(2), t.Path("second.qn2"));
    EXPECT_EQ(t.table.caption, QStringLiteral("Quintaro - first.qn2"));
    EXPECT_EQ(t.state.vPoints, 77);  // read back
    EXPECT_FALSE(t.state.bChange);
    EXPECT_FALSE(t.state.bSaveFirst);
}

TEST(SaveGame, AFailedWriteKeepsTheOldFileTheTitleAndTheChange)
{
    FileTable t;
    t.SaveAs(t.Path("kept.qn2"));
    QFile old(t.Path("kept.qn2"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();

    // Save As into a "folder" that is a regular file cannot be written.
    t.state.vPoints = 5;
    t.state.bChange = true;
    // No file can be created under a regular file. The change flag stays set, iDlgError takes the
    // value checked below, and the title and list keep the earlier file.
    t.SaveAs(t.Path("kept.qn2") + QStringLiteral("/inside.qn2"));
    EXPECT_TRUE(t.state.bChange);
    EXPECT_EQ(t.state.iDlgError, 32755);
    EXPECT_EQ(t.table.caption, QStringLiteral("Quintaro - kept.qn2"));
    EXPECT_EQ(t.state.sRecentFile(1), t.Path("kept.qn2"));
    EXPECT_EQ(t.Messages().back().title, QStringLiteral("Open or Save Game"));

    // The save question then does not let New Game go on.
    t.host.answers = {MsgAnswer::Yes};
    t.host.fileDialogAnswers.push_back(t.Path("kept.qn2") + QStringLiteral("/again.qn2"));
    // The caption is reset to untitled so that Yes asks for a name. That save fails too, so
    // NewGame returns false, keeps the points and leaves the old file's bytes unchanged.
    t.table.caption = QStringLiteral("Quintaro - [untitled]");
    EXPECT_FALSE(NewGame(t.game));
    EXPECT_EQ(t.state.vPoints, 5);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
}

TEST(RecentFiles, CancelledSaveDuringTheQuestionOpensNothing)
{
    FileTable t;
    t.SaveAs(t.Path("p.qn2"));
    t.SaveAs(t.Path("q.qn2"));
    NewGame(t.game);  // untitled again
    t.state.bChange = true;
    // Yes with no dialog answer queued ends in a cancelled save. The list order, the untitled
    // caption and the change flag all remain, and a later SaveGame still asks for a name.
    t.host.answers = {MsgAnswer::Yes};  // save first ... then cancel the dialog
    OpenRecentFile(t.game, 2);
    EXPECT_EQ(t.state.sRecentFile(1), t.Path("q.qn2"));
    EXPECT_EQ(t.table.caption, QStringLiteral("Quintaro - [untitled]"));
    EXPECT_TRUE(t.state.bChange);
    const auto dialogs = t.host.fileDialogs.size();
    SaveGame(t.game);
    EXPECT_EQ(t.host.fileDialogs.size(), dialogs + 1);  // still asks for a name
}

TEST(RecentFiles, ADeletedFileIsReportedAndTheListStays)
{
    FileTable t;
    t.SaveAs(t.Path("gone.qn2"));
    t.SaveAs(t.Path("here.qn2"));
    QFile::remove(t.Path("gone.qn2"));
    // The removed file is reported and keeps its entry, and the current game keeps its title.
    // Index 0 does nothing: the message count stays at one.
    OpenRecentFile(t.game, 2);
    EXPECT_EQ(t.Messages().back().text, t.Path("gone.qn2") + QStringLiteral("\r\n\r\nFile not found."));
    EXPECT_EQ(t.state.sRecentFile(2), t.Path("gone.qn2"));
    EXPECT_EQ(t.table.caption, QStringLiteral("Quintaro - here.qn2"));
    OpenRecentFile(t.game, 0);  // the separator
    EXPECT_EQ(t.Messages().size(), 1u);
}

TEST(SaveQuestion, DoubleUpVariantAndMidHandExit)
{
    FileTable t;
    t.state.bChange = true;
    t.state.bDoubleUpPlay = true;
    t.state.round.iGameState = kDrawPending;
    t.state.iChangeAction = 1;
    t.host.answers = {MsgAnswer::No};
    // With a double up in progress the question depends on iChangeAction: 1 asks about a New game,
    // 3 about exiting. No returns false and Yes returns true.
    EXPECT_FALSE(CheckForChange(t.game));
    ASSERT_EQ(t.Messages().size(), 1u);
    EXPECT_EQ(t.Messages()[0].text,
              QStringLiteral("You cannot save the current game until you finish this Double Up. \r\nDo you want "
                             "to start a New game anyway?"));
    EXPECT_EQ(t.Messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(t.Messages()[0].title, QStringLiteral("Quintaro"));
    t.state.iChangeAction = 3;
    t.host.answers = {MsgAnswer::Yes};
    EXPECT_TRUE(CheckForChange(t.game));
    EXPECT_TRUE(t.Messages().back().text.endsWith(QStringLiteral("Exit anyway?")));

    // Exit in the middle of a hand: Yes cannot save and keeps the program open; No closes.
    t.state.bDoubleUpPlay = false;
    t.host.answers = {MsgAnswer::Yes};
    // Mid-hand without a double up, Yes tries to save, is told to finish the hand and keeps the
    // program open; No lets it exit.
    EXPECT_FALSE(ExitCheck(t.game));
    EXPECT_EQ(t.Messages().back().text, QStringLiteral("Please finish the current hand first."));
    EXPECT_EQ(t.Messages().back().title, QStringLiteral("Save Game"));
    t.host.answers = {MsgAnswer::No};
    EXPECT_TRUE(ExitCheck(t.game));
}

TEST(StartUpOpen, CommandLineAndLastGame)
{
    FileTable saved;
    saved.state.vPoints = 321;
    saved.SaveAs(saved.Path("last.qn2"));

    TestGame fromLine;
    fromLine.host.commandLine = saved.Path("last.qn2");
    fromLine.host.settings.Set("Options", "LoadLastGame", "False");
    // A file named on the command line is opened during PrepareMainWindow: its points load, the
    // window takes its name and it becomes recent entry 1.
    PrepareMainWindow(fromLine.game);
    EXPECT_EQ(fromLine.state.vPoints, 321);
    EXPECT_EQ(fromLine.table.caption, QStringLiteral("Quintaro - last.qn2"));
    EXPECT_EQ(fromLine.state.sRecentFile(1), saved.Path("last.qn2"));
    // New Game afterwards starts an untitled game; the file is not opened again.
    fromLine.state.bChange = false;
    NewGame(fromLine.game);
    EXPECT_EQ(fromLine.state.vPoints, 0);
    EXPECT_EQ(fromLine.table.caption, QStringLiteral("Quintaro - [untitled]"));

    TestGame missing;
    missing.host.commandLine = saved.Path("nowhere.qn2");
    PrepareMainWindow(missing.game);
    ASSERT_EQ(missing.host.messages.size(), 1u);
    // A missing command-line file is reported as invalid or corrupt, not as "File not found" as a
    // missing last game is.
    EXPECT_EQ(missing.host.messages[0].text,
              saved.Path("nowhere.qn2") + QStringLiteral("\r\n\r\nNot a valid Quintaro game file or the file is corrupt."));

    TestGame last;
    last.host.settings.Set(QStringLiteral("RecentFiles"), QStringLiteral("File 1"), saved.Path("last.qn2"));
    last.host.settings.Set(QStringLiteral("RecentFiles"), QStringLiteral("Title 1"), QStringLiteral("last.qn2"));
    // With LoadLastGame left unset, PrepareMainWindow opens recent entry 1.
    PrepareMainWindow(last.game);
    EXPECT_EQ(last.state.vPoints, 321);
    EXPECT_EQ(last.table.caption, QStringLiteral("Quintaro - last.qn2"));

    TestGame lastGone;
    lastGone.host.settings.Set(QStringLiteral("RecentFiles"), QStringLiteral("File 1"), saved.Path("deleted.qn2"));
    PrepareMainWindow(lastGone.game);
    EXPECT_EQ(lastGone.host.messages.at(0).text, saved.Path("deleted.qn2") + QStringLiteral("\r\n\r\nFile not found."));
}

TEST(Paths, FolderAndNameSplitAtTheLastSlash)
{
    // The path splits at its last slash, and the folder keeps that slash; a path with no slash
    // gives an empty folder and an empty name.
    EXPECT_EQ(FolderOfPath(QStringLiteral("/home/p/game.qn2")), QStringLiteral("/home/p/"));
    EXPECT_EQ(NameOfPath(QStringLiteral("/home/p/game.qn2")), QStringLiteral("game.qn2"));
    EXPECT_EQ(FolderOfPath(QStringLiteral("game.qn2")), QString());
    EXPECT_EQ(NameOfPath(QStringLiteral("game.qn2")), QString());
}

}  // namespace
}  // namespace qn::test
