#pragma once
// The Game menu's file commands, the four recent files, the save question and opening a game at
// start-up.

#include <QString>

namespace qn {

class Host;
struct Game;

// The unsaved-changes question before the action in iChangeAction (1 New Game, 2 open a game,
// 3 exit). True when the action may go ahead.
bool CheckForChange(Game& game);

// New Game: the save question, then a fresh table. False when it did not go ahead.
bool NewGame(Game& game);
void OpenGame(Game& game);
void SaveGame(Game& game);
void SaveGameAs(Game& game);
void ToggleLoadLastGame(Game& game);

// Recent entry n (1..4) of the Game menu; 0 is the separator and does nothing.
void OpenRecentFile(Game& game, int n);
void AddRecentFile(Game& game, const QString& title, const QString& path);
// Builds the recent-file menu items from the loaded list.
void ShowRecentFiles(Game& game);

// The last step of start-up: opens the game named on the command line (all arguments joined by
// single blanks), or else the last game when Load Last Game on Startup is checked.
void OpenAtStartup(Game& game, const QString& commandLine);

// Where the game-file dialog starts: the program's folder where the player may write there, else
// the documents folder. Save Statistics starts there too.
QString InitialDialogFolder(Host& host);

// The path up to and including its last separator, and the part after it (empty without one).
QString FolderOfPath(const QString& path);
QString NameOfPath(const QString& path);

}  // namespace qn
