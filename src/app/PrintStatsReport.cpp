/*
 * Prints the statistics report under a busy pointer. A GameError raised while printing becomes a
 * warning box whose text depends on the error number.
 */
#include "app/PrintStatsReport.h"

#include "play/BusyPointer.h"
#include "ports/Host.h"
#include "ports/ReportPrinter.h"
#include "rules/GameError.h"
#include "stats/GameStats.h"
#include "stats/StatsReport.h"

namespace qn {

QString PrintFailureText(int errorNumber)
{
    // Only the driver error has its own text; any other number, including unknown ones, gets the
    // general printer-information message.
    if (errorNumber == err::PrinterDriverError)
        return QStringLiteral("Unable to print. Your printer driver may be corrupt.");
    return QStringLiteral("There was a problem getting printer information from the system. "
                          "This error has one the following causes:\n\n"
                          "You don't have a default printer installed.\n"
                          "Your printer isn't online.\n"
                          "Your printer is jammed or out of paper.\n\n"
                          "Correct the problem and try again.");
}

void PrintStatsReport(Host& host, Table& table, ReportPrinter& printer, const GameStats& stats)
{
    try {
        // Lives only in the try block, so the BusyPointer is destroyed before the catch handler
        // shows the warning.
        const BusyPointer busy(table);
        printer.Print(StatsReportLines(stats), stats.caption);
    } catch (const GameError& e) {
        host.MessageBox(PrintFailureText(e.number()), MsgIcon::Warning, MsgButtons::Ok,
                        QStringLiteral("Game Statistics - %1").arg(e.number()));
    }
}

}  // namespace qn
