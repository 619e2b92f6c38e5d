#pragma once
// The Strategy Table dialog's report: the table as text lines, printed, or saved as text or PDF.

#include "play/StrategyTables.h"

#include <QStringList>
#include <functional>

namespace qn {

struct Game;
class ReportPrinter;

// The heading (game, size, five coins), the numbered lines, then the return and the loss.
QStringList StrategyTableReportLines(GameType type, int size, const ShownStrategyTable& table);
// "Jacks or Better 9/6 - Standard strategy table", the print job's and the file's name.
QString StrategyTableTitle(GameType type, int size);

// Prints the lines; a failure shows a warning titled "Strategy Table - <error number>".
void PrintStrategyTable(Game& game, ReportPrinter& printer, const QStringList& lines, const QString& title);

// Writes a PDF of the lines, or raises a GameError.
using PdfWriter = std::function<void(const QString& path, const QStringList& lines)>;

// Asks for a file name ("Save Strategy Table", text, PDF or all files) and writes the lines there:
// as a PDF when the name ends in ".pdf", otherwise as text with CR LF line ends. Cancel ends
// silently; a file error is reported titled "Strategy Table".
void SaveStrategyTable(Game& game, const QStringList& lines, const PdfWriter& writePdf);

}  // namespace qn
