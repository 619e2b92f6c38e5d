#pragma once
// The statistics dialog's Save command.

#include <QString>
#include <QStringList>

namespace qn {

class Host;
struct Table;
struct GameStats;

// Asks for a file name ("Save Statistics", text or all files, starting in the program's folder)
// and writes the report there as single-byte text with CR LF line ends. Cancel ends silently; a
// file error is reported titled "Game Menu" and leaves what was written so far.
void SaveStatsReport(Host& host, Table& t, const GameStats& stats);

enum class TextEncoding { Latin1, Utf8 };

// Writes the lines as text (single-byte unless asked otherwise) with CR LF line ends; stops at the
// first failing step and raises its GameError, leaving what was written so far.
void WriteReportLines(const QString& path, const QStringList& lines, TextEncoding encoding = TextEncoding::Latin1);

}  // namespace qn
