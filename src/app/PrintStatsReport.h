#pragma once
// The statistics dialog's Print command.

#include <QString>

namespace qn {

class Host;
struct Table;
struct GameStats;
class ReportPrinter;

// Prints the report; a failure discards the job and shows a warning titled
// "Game Statistics - <error number>".
void PrintStatsReport(Host& host, Table& table, ReportPrinter& printer, const GameStats& stats);

// The warning's text for a printing error number.
QString PrintFailureText(int errorNumber);

}  // namespace qn
