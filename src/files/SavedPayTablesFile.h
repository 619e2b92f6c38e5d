#pragma once
// The players' saved pay tables, in a small text file a person can read and edit:
//
//   [My 9/5 Jacks]
//   Game=jb96
//   ROYAL FLUSH=250
//   FULL HOUSE=9
//   ...
//
// one section a table: its name in brackets, the built-in game it started from, and the pay per
// coin of each row of that game's pay table, by the row's name. Lines starting with # are notes.
// A section that does not read whole is reported by name and line and kept, as it stands, for
// the next writing of the file (at its top), so a hand-editing slip never loses a table. A name
// names one table in any letter case: a later section of a name already read, and the tables
// beyond kMaxSavedPayTables, are reported once and kept as they stand at the file's end, after
// the tables played, so the next reading finds the same tables first.

#include "rules/GameVariants.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qn {

inline constexpr int kLargestPay = 10000;

struct SavedTablesText {
    std::vector<SavedPayTable> tables;     // the sections that read whole, one a name, in file order
    std::vector<QStringList> tableLines;   // the lines of each of `tables`, as they stand
    QStringList problems;                  // one a section not played: "My table, line 7: ..."
    QStringList keptLines;                 // the damaged sections and stray lines, as they stand
    QStringList laterLines;                // whole sections not played (see above), as they stand
};

SavedTablesText ParseSavedPayTables(const QString& text);
// The file's text: a note, `keptLines`, every table, then `laterLines`. Lines end in "\n".
QString SavedPayTablesText(const std::vector<SavedPayTable>& tables, const QStringList& keptLines,
                           const QStringList& laterLines = {});

// Why `pays` cannot be a player's table for `base` (a pay outside 0..10000, no hand paying);
// empty when it can. Only the base game's rows count.
QString PayTableProblem(GameType base, const HandTable& pays);

// Reads the file at `path` (a missing file holds no tables) and adds its good tables to the game
// records while there is room (SavedTableRoomProblem); the tables beyond move to `laterLines`,
// reported once. Problems reading the file count as one problem.
SavedTablesText LoadSavedPayTables(const QString& path);
// Writes the saved tables of the records (not removed), `keptLines` and `laterLines` to `path`
// through a save file; false and `error` set when it cannot be written.
bool WriteSavedPayTables(const QString& path, const QStringList& keptLines, const QStringList& laterLines,
                         QString& error);

}  // namespace qn
