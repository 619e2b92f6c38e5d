// A game's strategy tables are made once, in steps on the background work, and kept: nothing is
// quoted until its table is made, progress is told after each step, and the lines quoted are the
// generated table's own. A game's tables are started when the game is chosen, so the hint quotes
// them without the Strategy Table dialog being opened first; a cache that goes stops its making.

#include "app/StrategyTableCache.h"
#include "app/TrainerAdvisor.h"
#include "play/Betting.h"
#include "play/SetGame.h"
#include "play/Trainer.h"
#include "support/SteppedWork.h"
#include "support/TablePlay.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

TEST(StrategyTableCache, MakesTheTablesOnceInStepsAndQuotesTheirLines)
{
    const GameType type = GameTypeWithId(QStringLiteral("jb96"));
    const FiveCards deal = Hand(QStringLiteral("Ah Kh Qh Jh 2c"));
    SteppedWork work;
    StrategyTableCache cache(&work);
    int told = 0;
    cache.onProgress = [&told] { ++told; };

    EXPECT_FALSE(cache.LineFor(type, kStandardTableSize, deal));
    EXPECT_FALSE(cache.Table(type, 0));
    EXPECT_EQ(work.Waiting(), 1u);  // asking twice starts one making
    EXPECT_EQ(cache.ProgressOf(type).done, 0);
    const int steps = cache.ProgressOf(type).steps;
    for (int step = 1; step <= steps; ++step) {
        work.Step();
        EXPECT_EQ(told, step);
        EXPECT_EQ(cache.ProgressOf(type).done, step);
    }
    EXPECT_EQ(work.Waiting(), 0u);
    EXPECT_TRUE(cache.ProgressOf(type).Finished());

    // Four to the royal flush, by the line the Standard table itself lists.
    const auto line = cache.LineFor(type, kStandardTableSize, deal);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->held, 0b01111u);
    const auto table = cache.Table(type, kStandardTableSize);
    ASSERT_TRUE(table);
    ASSERT_GE(line->number, 1);
    ASSERT_LE(line->number, table->lines.size());
    EXPECT_EQ(line->text, table->lines.at(line->number - 1));
    EXPECT_TRUE(line->text.startsWith(QLatin1String("4 to a royal flush"))) << line->text.toStdString();
    EXPECT_LE(table->lines.size(), 30);
    EXPECT_GT(table->loss, 0);
    EXPECT_LT(table->loss, 0.0005);
    for (int size = 0; size < kTableSizeCount; ++size)
        EXPECT_TRUE(cache.Table(type, size)) << size;
    EXPECT_EQ(work.Waiting(), 0u);  // kept: nothing made again
}

TEST(StrategyTableCache, ACacheThatGoesStopsItsMaking)
{
    SteppedWork work;
    auto cache = std::make_unique<StrategyTableCache>(&work);
    cache->Prepare(GameTypeWithId(u"jb96"));
    ASSERT_EQ(work.Waiting(), 1u);
    cache.reset();
    work.Step();  // the deals' values: given up at once, and nothing handed back to the cache that went
    EXPECT_EQ(work.Waiting(), 0u);
}

TEST(StrategyTableCache, TheChosenGamesTablesAreMadeForTheHintUnasked)
{
    // At start-up the game is chosen before the strategy is installed: installing starts its
    // tables beside the figures of every bet.
    PlayTable started("jb96");
    SteppedWork startUp;
    InstallStrategy(started.game.trainer, started.state.round, &startUp);
    EXPECT_EQ(startUp.Waiting(), 1u + kMaxCoins);

    PlayTable t("jb85");
    SteppedWork work;
    t.game.trainer.tables = std::make_shared<StrategyTableCache>(&work);
    const GameType jacks = GameTypeWithId(u"jb96");
    ChooseGame(t.game, jacks);
    EXPECT_EQ(work.Waiting(), 1u);
    work.RunAll();
    EXPECT_TRUE(t.game.trainer.tables->ProgressOf(jacks).Finished());
    EXPECT_EQ(work.Waiting(), 0u);

    t.game.trainer.advisor = StrategyHoldAdvisor();
    t.QueueCards(QStringLiteral("Ah Kh Qh Jh 2c"));
    PlayMax(t.game);
    ShowHint(t.game);
    const QStringList lines = t.table.statusText.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << t.table.statusText.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("Best hold: A"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QLatin1String("Hold 4 to a royal flush"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QLatin1String("of the Standard table"))) << lines[1].toStdString();
}

}  // namespace
}  // namespace qn::test
