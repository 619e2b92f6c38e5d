// Print sends the report lines to the printer as one document named after the dialog's caption;
// a failure shows the warning for its error number, titled "Game Statistics - <number>".

#include "app/PrintStatsReport.h"
#include "rules/GameError.h"
#include "stats/GameStats.h"
#include "stats/StatsReport.h"
#include "support/FakeReportPrinter.h"
#include "support/StatsTestGame.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

// The printer error and the device I/O error share this text, so the two cases differ only in the
// number shown in their titles.
const char* const kNoPrinterText =
    "There was a problem getting printer information from the system. This error has one the "
    "following causes:\n\nYou don't have a default printer installed.\nYour printer isn't online.\n"
    "Your printer is jammed or out of paper.\n\nCorrect the problem and try again.";

TEST(PrintStatsReport, PrintsTheReportLinesAsOneDocument)
{
    StatsGame t("jp", {10, 4, 50, 45});
    t.table.caption = QStringLiteral("Quintaro - Lucky");
    FakeReportPrinter printer;
    bool busyWhilePrinting = false;
    // This hook runs while the fake printer has the job and records the table's busy flag at that
    // moment, so the test can see that the table is busy during printing and no longer busy
    // afterwards.
    printer.whilePrinting = [&] { busyWhilePrinting = t.table.busy; };

    const GameStats stats = TakeGameStats(t.state, t.table, t.game.trainer);
    PrintStatsReport(t.host, t.table, printer, stats);

    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].lines, StatsReportLines(stats));
    EXPECT_EQ(printer.jobs[0].lines.size(), 28);  // 23 of its own, an empty line, four of the score
    // The document name is the caption without its "Quintaro - " part, so the caption "Quintaro -
    // Lucky" gives "Game Statistics for Lucky".
    EXPECT_EQ(printer.jobs[0].documentName, QStringLiteral("Game Statistics for Lucky"));
    EXPECT_TRUE(busyWhilePrinting);
    EXPECT_FALSE(t.table.busy);
    EXPECT_TRUE(t.host.messages.empty());
}

TEST(PrintStatsReport, FailuresShowTheWarningForTheirNumber)
{
    // Each case gives an error code from err, the title expected with that code's number, and the
    // text expected for it.
    const std::tuple<int, const char*, const char*> cases[] = {
        {err::PrinterDriverError, "Game Statistics - 484", "Unable to print. Your printer driver may be corrupt."},
        {err::PrinterError, "Game Statistics - 482", kNoPrinterText},
        {err::DeviceIoError, "Game Statistics - 57", kNoPrinterText},
    };
    for (const auto& [error, title, text] : cases) {
        // Each case gets a fresh game so that its message list holds only this case's warning,
        // which is why exactly one message is required.
        StatsGame t("jb85");
        FakeReportPrinter printer;
        printer.result = error;
        PrintStatsReport(t.host, t.table, printer, TakeGameStats(t.state, t.table, t.game.trainer));
        ASSERT_EQ(t.host.messages.size(), 1u) << error;
        const ShownMessage& shown = t.host.messages.front();
        EXPECT_EQ(shown.title, QLatin1String(title));
        EXPECT_EQ(shown.text, QLatin1String(text));
        EXPECT_EQ(shown.icon, MsgIcon::Warning);
        EXPECT_EQ(shown.buttons, MsgButtons::Ok);
        EXPECT_FALSE(t.table.busy);
    }
}

TEST(PrintStatsReport, LeavesTheGameAsItWas)
{
    StatsGame t("dw", {10, 4, 50, 45});
    // bChange is cleared first so that a print which set it would be caught by the final check.
    t.state.bChange = false;
    FakeReportPrinter printer;
    // One print succeeds (result 0) and one fails; in neither case may printing mark the game as
    // changed or alter its counters.
    for (int result : {0, err::PrinterError}) {
        printer.result = result;
        PrintStatsReport(t.host, t.table, printer, TakeGameStats(t.state, t.table, t.game.trainer));
    }
    EXPECT_FALSE(t.state.bChange);
    EXPECT_EQ(t.state.vHandsPlayed, 10);
    EXPECT_EQ(t.state.vAmtWon, 45);
}

}  // namespace
}  // namespace qn::test
