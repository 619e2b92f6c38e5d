// Every window of the game opens whole on a small screen.

#include "app/PrepareMainWindow.h"
#include "qt/frmAbout.h"
#include "qt/frmAnalyseHand.h"
#include "qt/frmChooseGame.h"
#include "qt/frmDrill.h"
#include "qt/frmGameStats.h"
#include "qt/frmKeyShortcuts.h"
#include "qt/frmPayTableEditor.h"
#include "qt/frmReviewMistakes.h"
#include "qt/frmStrategyTable.h"
#include "support/FakeReportPrinter.h"
#include "support/TestGame.h"

#include <QDialog>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace qn::test {
namespace {

// The analyser, the strategy card, the mistakes and the other windows sized by what they show open
// within the screen (the test's screen is 800 pixels square), their lists scrolling; the statistics,
// laid out at fixed places, fit a screen of 1024 by 768.
TEST(WindowSizes, EveryWindowOpensWithinTheScreen)
{
    TestGame t;
    PrepareMainWindow(t.game);
    Game& g = t.game;
    FakeReportPrinter printer;
    using Make = std::function<std::unique_ptr<QDialog>()>;
    const std::pair<const char*, Make> adapting[] = {
        {"analyse a hand", [&] { return std::make_unique<frmAnalyseHand>(g.host, g.state.round, g.trainer); }},
        {"choose game", [&] { return std::make_unique<frmChooseGame>(g.state.round, g.trainer); }},
        {"drill", [&] { return std::make_unique<frmDrill>(g.host, g.state, g.trainer); }},
        {"key shortcuts", [&] { return std::make_unique<frmKeyShortcuts>(); }},
        {"about", [&] { return std::make_unique<frmAbout>(g.host, QStringLiteral("Quintaro")); }},
        {"review mistakes", [&] { return std::make_unique<frmReviewMistakes>(g.host, g.state, g.trainer, g.menus); }},
        {"strategy table", [&] { return std::make_unique<frmStrategyTable>(g.host, g.state.round, g.table, g.menus, g.trainer); }},
    };
    for (const auto& [name, make] : adapting) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        const QSize available = dialog->screen()->availableGeometry().size();
        ASSERT_LT(available.width(), 1000) << "a screen this large shows nothing";
        EXPECT_LE(dialog->width(), available.width());
        EXPECT_LE(dialog->height(), available.height());
    }
    frmGameStats stats(g.host, g.state, g.table, g.trainer, g.session, printer);
    stats.show();
    EXPECT_LE(stats.width(), 1024);
    EXPECT_LE(stats.height(), 768 - 68);  // a title bar and a task bar
}

}  // namespace
}  // namespace qn::test
