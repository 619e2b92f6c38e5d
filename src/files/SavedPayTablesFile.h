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
// the next writing of the file (at its top), so a hand-editing slip never loses a table.

#include "rules/GameVariants.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qn {

inline constexpr int kLargestPay = 10000;

struct SavedTablesText {
    std::vector<SavedPayTable> tables;  // the sections that read whole, in file order
    QStringList problems;               // one a damaged section: "My table, line 7: ..."
    QStringList keptLines;              // the damaged sections and stray lines, as they stand
};

SavedTablesText ParseSavedPayTables(const QString& text);
// The file's text: a note, `keptLines`, then every table. Lines end in "\n".
QString SavedPayTablesText(const std::vector<SavedPayTable>& tables, const QStringList& keptLines);

// Why `pays` cannot be a player's table for `base` (a pay outside 0..10000, no hand paying);
// empty when it can. Only the base game's rows count.
QString PayTableProblem(GameType base, const HandTable& pays);

// Reads the file at `path` (a missing file holds no tables) and adds every good table to the
// game records. Problems reading the file count as one problem.
SavedTablesText LoadSavedPayTables(const QString& path);
// Writes the saved tables of the records (not removed) and `keptLines` to `path` through a save
// file; false and `error` set when it cannot be written.
bool WriteSavedPayTables(const QString& path, const QStringList& keptLines, QString& error);

}  // namespace qn
