/*
 * Implements the Game menu's file commands on a Game: new, open, save, save as, the four recent
 * files and the open at start-up. An open runs through CheckForChange (the save question, worded
 * by iChangeAction), a file dialog and ReadCheckedFile. After that come the window caption, the
 * recent list and the dialog folder. The recent list lives in both GameState's sRecentFile and
 * sRecentTitle slots 1..4 and the mnuFileList items, whose captions start with "&n", and the two
 * must move together. A path already listed goes through OpenRecentFile to be moved to the top
 * rather than added twice, and each command catches GameError and reports it.
 */
#include "app/FileCommands.h"

#include "app/PrepareMainWindow.h"
#include "files/GameFile.h"
#include "play/Game.h"
#include "play/ReportError.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace qn {
namespace {

// Menu texts longer than this many characters are shortened.
constexpr int kDisplayLimit = 40;
const QString kOpenTitle = QStringLiteral("Open Game");

QStringList GameFileFilters()
{
    return {QStringLiteral("Game Files (*.qn2)"), QStringLiteral("Version 1.0 (*.qto)"),
            QStringLiteral("All Files (*)")};
}

// SaveGame compares the window caption with this to tell a game that has never had a file from one
// that has.
QString UntitledCaption(const GameState& s)
{
    return s.sAppTitle + QStringLiteral(" - [untitled]");
}

void Retitle(Game& game, const QString& title)
{
    game.table.caption = game.state.sAppTitle + QStringLiteral(" - ") + title;
}

void FileMessage(Game& game, const QString& path, const QString& text)
{
    game.host.MessageBox(path + QStringLiteral("\r\n\r\n") + text, MsgIcon::Warning, MsgButtons::Ok, kOpenTitle);
}

void NotValidMessage(Game& game, const QString& path)
{
    FileMessage(game, path, QStringLiteral("Not a valid Quintaro game file or the file is corrupt."));
}

void FinishHandFirst(Game& game, const QString& title)
{
    game.host.MessageBox(QStringLiteral("Please finish the current hand first."), MsgIcon::Information,
                         MsgButtons::Ok, title);
}

// The title as the menu shows it: cut to 40 characters with "..." after.
QString ShortTitle(const QString& title)
{
    // A 45-character title becomes its first 40 characters plus "...", 43 characters in all.
    return title.size() > kDisplayLimit ? title.left(kDisplayLimit) + QStringLiteral("...") : title;
}

// "&" is the menu's access-key mark; a file name's own "&" is doubled so it shows as itself.
QString MenuText(const QString& text)
{
    QString escaped = text;
    // For example, "R&D.qn2" becomes "R&&D.qn2".
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString EntryCaption(int n, const QString& displayText)
{
    // EntryCaption(2, "a.qn2") gives "&2 a.qn2".
    return QStringLiteral("&%1 ").arg(n) + MenuText(displayText);
}

// Index 1..4 of the path in the recent list, or 0.
int RecentIndexOf(const GameState& s, const QString& path)
{
    // This is an exact string match, so the same file spelled differently is not found.
    for (int n = 1; n <= 4; ++n)
        if (s.sRecentFile(n) == path)
            return n;
    return 0;
}

void MoveEntry(Game& game, int from, int to)
{
    GameState& s = game.state;
    MenuItem& item = game.menus.mnuFileList(from);
    // mid(2) drops the old "&n" and keeps the blank and text, so "&1 x.qn2" copied to slot 2
    // becomes "&2 x.qn2"; the source slot is left as it was.
    game.menus.mnuFileList(to).caption = QStringLiteral("&%1").arg(to) + item.caption.mid(2);
    game.menus.mnuFileList(to).visible = item.visible;
    s.sRecentFile(to) = s.sRecentFile(from);
    s.sRecentTitle(to) = s.sRecentTitle(from);
}

void MoveToTop(Game& game, int n)
{
    if (n <= 1)
        return;
    // Slot n is copied first because the shift overwrites it; for n = 3, slot 2 moves to 3 and
    // slot 1 to 2, then the saved entry fills slot 1.
    const MenuItem item = game.menus.mnuFileList(n);
    const QString path = game.state.sRecentFile(n);
    const QString title = game.state.sRecentTitle(n);
    for (int i = n; i > 1; --i)
        MoveEntry(game, i - 1, i);
    game.menus.mnuFileList(1).caption = QStringLiteral("&1") + item.caption.mid(2);
    game.menus.mnuFileList(1).visible = item.visible;
    game.state.sRecentFile(1) = path;
    game.state.sRecentTitle(1) = title;
}

// Reads an existing, valid game file into the game; says why not otherwise.
bool ReadCheckedFile(Game& game, const QString& path)
{
    // The checks run in order: existence, then the saved pay table, then file validity; the file
    // is read only when all three pass.
    if (!game.host.FileExists(path)) {
        FileMessage(game, path, QStringLiteral("File not found."));
        return false;
    }
    // A non-empty result names the pay table the file needs.
    if (const QString table = MissingPayTableOf(path); !table.isEmpty()) {
        FileMessage(game, path,
                    QStringLiteral("This game is played on the saved pay table \"%1\", which is not among your saved "
                                   "pay tables. Save a table of that name in Options, Pay Table Editor, then open "
                                   "the game again.")
                        .arg(table));
        return false;
    }
    if (!IsValidGameFile(game.table, path)) {
        NotValidMessage(game, path);
        return false;
    }
    // The result is OpenOrSaveFile's, so a failed read also reports false to the caller.
    return OpenOrSaveFile(game, path, kReadGameFile);
}

// Opens a path that is not (or no longer) in the recent list, as Open Game does after its dialog.
void OpenUnlistedFile(Game& game, const QString& path)
{
    // On failure the caption, recent list and dialog folder stay as they were.
    if (!ReadCheckedFile(game, path))
        return;
    Retitle(game, NameOfPath(path));
    AddRecentFile(game, NameOfPath(path), path);
    game.table.dialogFolder = FolderOfPath(path);
}


std::optional<QString> AskForFile(Game& game, FileDialogRequest::Mode mode, const QString& title)
{
    FileDialogRequest request;
    request.mode = mode;
    request.title = title;
    request.filters = GameFileFilters();
    request.initialFolder = game.table.dialogFolder;
    request.fileName = game.table.dialogFileName;
    // An empty result means the dialog was cancelled; a chosen path's name part becomes the next
    // dialog's suggested file name.
    const auto path = game.host.FileDialog(request);
    if (path)
        game.table.dialogFileName = NameOfPath(*path);
    return path;
}

void SaveUnderNewName(Game& game)
{
    GameState& s = game.state;
    const auto path = AskForFile(game, FileDialogRequest::Mode::Save, QStringLiteral("Save Game"));
    if (!path) {
        // Cancelled tells CheckForChange that the save did not happen, so the action that asked is
        // stopped.
        s.iDlgError = err::Cancelled;
        return;
    }
    // For an already-listed path, bSaveFirst makes OpenRecentFile write the game there before
    // reading it back, and bChange false keeps it from asking the save question again.
    if (const int n = RecentIndexOf(s, *path)) {
        // Written there, read back and moved to the top by the recent-file command.
        s.bChange = false;
        s.bSaveFirst = true;
        OpenRecentFile(game, n);
        return;
    }
    // If the write fails, the caption, list and folder keep naming the previous file.
    if (!OpenOrSaveFile(game, *path, kWriteGameFile))
        return;
    Retitle(game, NameOfPath(*path));
    AddRecentFile(game, NameOfPath(*path), *path);
    game.table.dialogFolder = FolderOfPath(*path);
}

}  // namespace

QString InitialDialogFolder(Host& host)
{
    const QString program = host.ProgramFolder();
    // Falls back to the documents folder.
    if (host.IsWritableFolder(program))
        return program;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString FolderOfPath(const QString& path)
{
    const auto slash = path.lastIndexOf(QLatin1Char('/'));
    // "/a/b.qn2" gives "/a/" here and "b.qn2" from NameOfPath; "b.qn2" with no slash gives empty
    // strings from both.
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString NameOfPath(const QString& path)
{
    const auto slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.mid(slash + 1);
}

bool CheckForChange(Game& game)
{
    GameState& s = game.state;
    // The reset makes the Cancelled check after SaveGame reflect only this save, not an earlier
    // command.
    s.iDlgError = 0;
    if (!s.bChange)
        return true;
    try {
        // During Double Up no save is offered; Yes means go ahead without saving.
        if (s.bDoubleUpPlay) {
            static const char* const kActions[] = {"start a New game anyway?", "Open a different game anyway?",
                                                   "Exit anyway?"};
            // Clamping keeps the array index valid: 0 picks the New game wording and 5 picks Exit.
            const int action = std::clamp<int>(s.iChangeAction, 1, 3);
            const QString question = QStringLiteral("You cannot save the current game until you finish this Double "
                                                    "Up. \r\nDo you want to ") +
                                     QString::fromLatin1(kActions[action - 1]);
            return game.host.MessageBox(question, MsgIcon::Question, MsgButtons::YesNo, s.sAppTitle) ==
                   MsgAnswer::Yes;
        }
        switch (game.host.MessageBox(QStringLiteral("Do you want to save the current game?"), MsgIcon::Question,
                                     MsgButtons::YesNoCancel, s.sAppTitle)) {
        case MsgAnswer::No: return true;
        case MsgAnswer::Yes:
            SaveGame(game);
            // Yes goes ahead unless SaveGame set Cancelled, which happens when a hand is in
            // progress or its dialog is cancelled.
            return s.iDlgError != err::Cancelled;
        // Cancel or any other answer stops the action.
        default: return false;
        }
    } catch (const GameError& e) {
        ReportError(game.host, e, QStringLiteral("Game Change"));
        return false;
    }
}

bool NewGame(Game& game)
{
    game.state.iChangeAction = 1;
    if (!CheckForChange(game))
        return false;
    // OpenAtStartup does nothing while bNewGame is set.
    game.state.bNewGame = true;
    PrepareMainWindow(game);
    return true;
}

void OpenGame(Game& game)
{
    GameState& s = game.state;
    // Mid-hand, Open is refused before the save question is asked.
    if (s.round.iGameState != kNoHandInProgress)
        return FinishHandFirst(game, kOpenTitle);
    s.iChangeAction = 2;
    if (!CheckForChange(game))
        return;
    try {
        const auto path = AskForFile(game, FileDialogRequest::Mode::Open, kOpenTitle);
        if (!path)
            return;
        if (const int n = RecentIndexOf(s, *path)) {
            s.bChange = false;  // the question has been asked
            OpenRecentFile(game, n);
            return;
        }
        OpenUnlistedFile(game, *path);
    } catch (const GameError& e) {
        ReportError(game.host, e, QStringLiteral("Game Menu"));
    }
}

void SaveGame(Game& game)
{
    GameState& s = game.state;
    if (s.round.iGameState != kNoHandInProgress) {
        FinishHandFirst(game, QStringLiteral("Save Game"));
        s.iDlgError = err::Cancelled;
        return;
    }
    try {
        // A named game is written to recent slot 1; the open and save commands keep the current
        // file in that slot by adding it or moving it to the top.
        if (game.table.caption != UntitledCaption(s)) {
            OpenOrSaveFile(game, s.sRecentFile(1), kWriteGameFile);
            return;
        }
        SaveUnderNewName(game);
    } catch (const GameError& e) {
        ReportError(game.host, e, QStringLiteral("Game Menu"));
    }
}

void SaveGameAs(Game& game)
{
    if (game.state.round.iGameState != kNoHandInProgress)
        return FinishHandFirst(game, QStringLiteral("Save Game As..."));
    try {
        SaveUnderNewName(game);
    } catch (const GameError& e) {
        ReportError(game.host, e, QStringLiteral("Game Menu"));
    }
}

void ToggleLoadLastGame(Game& game)
{
    MenuItem& item = game.menus.GameMenu_LoadLastFile;
    item.checked = !item.checked;
}

void OpenRecentFile(Game& game, int n)
{
    GameState& s = game.state;
    // A slot that sRecentFile does not hold does nothing.
    if (n == 0 || !s.sRecentFile.contains(n))
        return;
    // Answering the save question can reorder the list; this command still opens what was chosen.
    const QString path = s.sRecentFile(n);
    s.iChangeAction = 2;
    if (!CheckForChange(game))
        return;
    // The path is looked up again because saving may have reordered the list; if it has left the
    // list, it is opened like an unlisted file and added back at the top.
    n = RecentIndexOf(s, path);
    if (n == 0)
        return OpenUnlistedFile(game, path);

    // bSaveFirst is set only by SaveUnderNewName when Save As chose a listed path; it is cleared
    // before writing so a failed write cannot leave it set.
    if (s.bSaveFirst) {
        s.bSaveFirst = false;
        // A game that could not be written stays on the table; the old file is not read over it.
        if (!OpenOrSaveFile(game, path, kWriteGameFile))
            return;
        game.table.dialogFolder = FolderOfPath(path);
    }
    if (!ReadCheckedFile(game, path))
        return;
    game.table.dialogFolder = FolderOfPath(path);
    // The caption uses the stored title, not the file name.
    Retitle(game, s.sRecentTitle(n));
    MoveToTop(game, n);
}

void AddRecentFile(Game& game, const QString& title, const QString& path)
{
    GameState& s = game.state;
    Menus& m = game.menus;
    // A path over 40 characters shows its first three characters, ".../" and the short title; for
    // example, "/home/…" shows as "/ho.../" followed by the title.
    const QString display = path.size() <= kDisplayLimit
                                ? path
                                : path.left(3) + QStringLiteral(".../") + ShortTitle(title);
    // The count stops at 4; at 4, slots 3, 2 and 1 shift down one place and the old slot 4 is
    // dropped. From a count of 2, it becomes 3, and slots 2→3 and 1→2 shift.
    if (s.iRecentCount < 4)
        ++s.iRecentCount;
    m.mnuFileList(0).visible = true;
    for (int to = 4; to >= 2; --to)
        if (s.iRecentCount >= to)
            MoveEntry(game, to - 1, to);
    m.mnuFileList(1).caption = EntryCaption(1, display);
    s.sRecentFile(1) = path;
    s.sRecentTitle(1) = title;
    for (int n = 1; n <= 4; ++n)
        m.mnuFileList(n).visible = m.mnuFileList(n).caption.size() > 4;
}

void ShowRecentFiles(Game& game)
{
    GameState& s = game.state;
    Menus& m = game.menus;
    s.iRecentCount = 0;
    for (int n = 1; n <= 4; ++n) {
        const QString& path = s.sRecentFile(n);
        QString caption;
        // A path under 4 characters is shown as it is; at 6 characters or fewer it is then hidden
        // and not counted.
        if (path.size() < 4) {
            caption = path;
        } else {
            const QString full = QStringLiteral("&%1 ").arg(n) + path;
            // The first 6 characters are the "&n " prefix plus 3 path characters, the same 3 that
            // AddRecentFile keeps.
            caption = full.size() > kDisplayLimit
                          ? full.left(6) + QStringLiteral(".../") + ShortTitle(s.sRecentTitle(n))
                          : full;
            // mid(3) drops the prefix, so MenuText doubles only the text's own ampersands before
            // the prefix is put back.
            caption = QStringLiteral("&%1 ").arg(n) + MenuText(caption.mid(3));
        }
        m.mnuFileList(n).caption = caption;
        m.mnuFileList(n).visible = caption.size() > 6;
        if (m.mnuFileList(n).visible)
            ++s.iRecentCount;
    }
    // Item 0, the separator, shows only when at least one entry is visible.
    m.mnuFileList(0).visible = s.iRecentCount > 0;
}

void OpenAtStartup(Game& game, const QString& commandLine)
{
    GameState& s = game.state;
    // When bNewGame is set, start-up opens nothing.
    if (s.bNewGame)
        return;
    if (!commandLine.isEmpty()) {
        // A file manager passes absolute paths; a relative one is made absolute so the recent
        // list can open it again from anywhere.
        const QString path = QFileInfo(commandLine).absoluteFilePath();
        // A listed path opens through the recent command; bChange false means no save question is
        // asked.
        if (const int n = RecentIndexOf(s, path)) {
            s.bChange = false;
            OpenRecentFile(game, n);
        } else if (IsValidGameFile(game.table, path)) {
            if (!OpenOrSaveFile(game, path, kReadGameFile))
                return;
            Retitle(game, NameOfPath(path));
            game.table.dialogFolder = FolderOfPath(path);
            AddRecentFile(game, NameOfPath(path), path);
        } else {
            // The message names the command line as given, not the absolute path.
            NotValidMessage(game, commandLine);
        }
        return;
    }
    if (!game.menus.GameMenu_LoadLastFile.checked)
        return;
    const QString last = s.sRecentFile(1);
    // A last entry of "-" is skipped without a message.
    if (last == QLatin1String("-") || !ReadCheckedFile(game, last))
        return;
    Retitle(game, s.sRecentTitle(1));
    game.table.dialogFolder = FolderOfPath(last);
}

}  // namespace qn
