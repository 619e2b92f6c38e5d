#include "stats/PrintStatsReport.h"

#include "engine/Game.h"
#include "engine/GameError.h"
#include "stats/GameStats.h"
#include "stats/ReportPrinter.h"
#include "stats/StatsReport.h"

namespace qn {

QString PrintFailureText(int errorNumber)
{
    if (errorNumber == err::PrinterDriverError)
        return QStringLiteral("Unable to print. Your printer driver may be corrupt.");
    return QStringLiteral("There was a problem getting printer information from the system. "
                          "This error has one the following causes:\n\n"
                          "You don't have a default printer installed.\n"
                          "Your printer isn't online.\n"
                          "Your printer is jammed or out of paper.\n\n"
                          "Correct the problem and try again.");
}

void PrintStatsReport(Game& game, ReportPrinter& printer, const GameStats& stats)
{
    game.table.busy = true;
    const int error = printer.Print(StatsReportLines(stats), stats.caption);
    game.table.busy = false;
    if (error != 0)
        game.host.MessageBox(PrintFailureText(error), MsgIcon::Warning, MsgButtons::Ok,
                             QStringLiteral("Game Statistics - %1").arg(error));
}

}  // namespace qn
