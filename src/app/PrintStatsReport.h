#pragma once
// The statistics dialog's Print command.

#include <QString>

namespace qn {

struct Game;
struct GameStats;
class ReportPrinter;

// Prints the report; a failure discards the job and shows a warning titled
// "Game Statistics - <error number>".
void PrintStatsReport(Game& game, ReportPrinter& printer, const GameStats& stats);

// The warning's text for a printing error number.
QString PrintFailureText(int errorNumber);

}  // namespace qn
