#pragma once
// The players' saved pay tables as the program keeps them: the file they live in, the lines of it
// that did not read (written back unchanged with every save), and what saving, renaming and
// deleting a table do to the game records, the file and the game being played.

#include "rules/GameVariants.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace qn {

struct Game;

struct PayTableLibrary {
    QString path;            // the file of saved tables
    QStringList keptLines;   // its damaged sections, kept as they stand
    // The played game was saved again or renamed during a hand: play moves to this record once
    // the hand is over.
    std::optional<GameType> switchAfterHand;
};

// The program's library (one file, like the one set of game records it fills).
PayTableLibrary& ThePayTableLibrary();
// paytables.txt in the program's own data folder.
QString DefaultPayTableLibraryPath();

// Reads `library.path` into the game records and gives their menu items; problems are shown in
// one message box.
void LoadPayTableLibrary(Game& game, PayTableLibrary& library);

// The outcome of an editor command: the record it made or kept, or the reason it did nothing
// (already shown to the player).
struct LibraryChange {
    std::optional<GameType> table;
    QString problem;
};

// Saves `pays` for `base` (a built-in game) under `name`. A saved table of that name is replaced,
// after the player agrees unless it is `editing`, the table the editor started from.
LibraryChange SavePayTable(Game& game, PayTableLibrary& library, const QString& name, GameType base,
                           const HandTable& pays, std::optional<GameType> editing);
// Gives a saved table a new name no other table has.
LibraryChange RenamePayTable(Game& game, PayTableLibrary& library, GameType table, const QString& name);
// Removes a saved table after the player agrees; not the one being played.
LibraryChange DeletePayTable(Game& game, PayTableLibrary& library, GameType table);

// Moves play to a re-saved or renamed table once no hand is in progress.
void SwitchToReplacedTable(Game& game, PayTableLibrary& library);

}  // namespace qn
