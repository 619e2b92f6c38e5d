// Game Analysis shows the perfect-play figures of the chosen game at the coins bet: the deviation of
// a hand beside the return, "…" while they are computed.

#include "stats/GameAnalysis.h"
#include "support/StatsTestGame.h"
#include "support/SteppedWork.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

TEST(GameAnalysis, ShowsTheDeviationOfAHandOnceTheFiguresArrive)
{
    StatsGame t("jb96");
    SteppedWork work;
    t.game.trainer.background = &work;
    t.game.trainer.analyser = [](GameType, int coins) { return PerfectPlay{0.99, {}, 4.0 + coins / 8.0}; };
    t.state.round.iCoinsBet = 2;
    EXPECT_EQ(AnalyseChosenGame(t.state.round, t.game.trainer)->deviationLine, QStringLiteral("Standard deviation of a hand: \u2026"));
    work.RunAll();
    EXPECT_EQ(AnalyseChosenGame(t.state.round, t.game.trainer)->deviationLine, QStringLiteral("Standard deviation of a hand: 4.2500 bets"));
}

}  // namespace
}  // namespace qn::test
