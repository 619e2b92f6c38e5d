#pragma once
// The players' saved pay tables as the program keeps them: the file they live in, the lines of it
// that did not read (written back unchanged with every save), and what saving, renaming and
// deleting a table do to the game records, the file and the game being played.

#include "rules/GameVariants.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace qn {

class Host;
struct Game;
struct Menus;

struct PayTableLibrary {
    QString path;            // the file of saved tables
    QStringList keptLines;   // its damaged sections, kept as they stand
    QStringList laterLines;  // its tables not played (a name read before, beyond the limit), as they stand
};

// The program's library (one file, like the one set of game records it fills).
PayTableLibrary& ThePayTableLibrary();
// paytables.txt in the program's own data folder.
QString DefaultPayTableLibraryPath();

// Reads `library.path` into the game records and gives their menu items; problems are shown in
// one message box.
void LoadPayTableLibrary(Menus& menus, Host& host, PayTableLibrary& library);

// The outcome of an editor command: the record it made or kept, or the reason it did nothing
// (already shown to the player).
struct LibraryChange {
    std::optional<GameType> table;
    QString problem;
};

// Saves `pays` for `base` (a built-in game) under `name`. A saved table of that name is replaced,
// after the player agrees unless it is `editing`, the table the editor started from; a name that
// differs from another table's only in letter case is refused. Saved over the game being played
// during a hand, the hand finishes on the version it was dealt on and play then moves to the new
// one (SwitchToReplacedTable, play/SetGame.h).
LibraryChange SavePayTable(Game& game, PayTableLibrary& library, const QString& name, GameType base,
                           const HandTable& pays, std::optional<GameType> editing);
// Gives a saved table a new name no other table has.
LibraryChange RenamePayTable(Game& game, PayTableLibrary& library, GameType table, const QString& name);
// Removes a saved table after the player agrees; not the one being played.
LibraryChange DeletePayTable(Game& game, PayTableLibrary& library, GameType table);

// The three commands above bound to one game and library, for a window that runs them without
// holding the game.
struct PayTableCommands {
    std::function<LibraryChange(const QString& name, GameType base, const HandTable& pays,
                                std::optional<GameType> editing)>
        save;
    std::function<LibraryChange(GameType table, const QString& name)> rename;
    std::function<LibraryChange(GameType table)> remove;
};
PayTableCommands PayTableCommandsOn(Game& game, PayTableLibrary& library);

}  // namespace qn
