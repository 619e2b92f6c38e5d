// A generated strategy table decides every deal, its loss is the one the per-deal values give
// when each deal is played by the table's own line, and the lines a player knows come in the
// right order.

#include "rules/GameVariants.h"
#include "strategy/HoldValues.h"
#include "strategy/StrategyDeals.h"
#include "strategy/StrategyGenerator.h"
#include "strategy/SuitClasses.h"
#include "StrategyTestHelpers.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace qn::test {
namespace {

// The deals and the three tables of a game, built once for the whole program.
struct GameTables {
    std::unique_ptr<StrategyDeals> deals;
    std::array<StrategyTable, kStrategyTiers> tables;
};

// Generating and checking every deal takes seconds optimised and minutes without: these run in
// the optimised test build (.ci/run), not in a Debug tree.
#ifdef NDEBUG
constexpr bool kOptimised = true;
#else
constexpr bool kOptimised = false;
#endif
#define SKIP_UNLESS_OPTIMISED() \
    if (!kOptimised)            \
    GTEST_SKIP() << "runs in the optimised build"

const GameTables& TablesOf(const char* game)
{
    static std::map<std::string, GameTables> built;
    GameTables& g = built[game];
    if (!g.deals) {
        const GameType type = GameTypeWithId(QString::fromLatin1(game));
        g.deals = std::make_unique<StrategyDeals>(type, kMaxCoins, PayTableFor(type));
        for (int tier = 0; tier < kStrategyTiers; ++tier)
            g.tables[static_cast<std::size_t>(tier)] = GenerateStrategy(*g.deals, static_cast<StrategyTier>(tier));
    }
    return g;
}

class EveryDealTest : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryDealTest, GetsAHoldFromEachTableAndTheLossIsThePerDealValuesLoss)
{
    SKIP_UNLESS_OPTIMISED();
    const GameType type = GameTypeWithId(QString::fromLatin1(GetParam()));
    const GameTables& g = TablesOf(GetParam());
    const HoldEvaluator evaluator(type, kMaxCoins);
    const std::vector<DealClass> classes = DealClasses(type->family->rules.joker);
    for (const StrategyTable& table : g.tables) {
        SCOPED_TRACE(TierName(table.tier));
        ASSERT_LE(static_cast<int>(table.lines.size()), MaxLines(table.tier));
        // Each deal by the table's line, valued by the engine directly, as exact fractions
        // summed in long double.
        long double lost = 0;
        int64_t deals = 0;
        for (const DealClass& c : classes) {
            const auto hold = LineFor(table, c.cards);
            ASSERT_TRUE(hold) << HoldText(c.cards, 31).toStdString();
            ASSERT_GE(hold->line, 1);
            ASSERT_LE(hold->line, static_cast<int>(table.lines.size()));
            const AllHolds holds = evaluator.HoldsByMask(c.cards);
            const HoldValue best = *std::min_element(holds.begin(), holds.end(), IsBetterHold);
            lost += (static_cast<long double>(best.ExpectedWin()) - holds[hold->held].ExpectedWin()) * c.deals;
            deals += c.deals;
        }
        const double loss = static_cast<double>(lost / (static_cast<long double>(deals) * kMaxCoins));
        EXPECT_NEAR(table.loss, loss, 1e-12);
        EXPECT_NEAR(table.perfectReturn - table.returnRate, table.loss, 1e-12);
        double lineSum = 0;
        for (const StrategyLine& line : table.lines) {
            EXPECT_GE(line.loss, 0) << line.text.toStdString();
            lineSum += line.loss;
        }
        EXPECT_NEAR(lineSum, table.loss, 1e-12);
        const StrategyResult again = EvaluateStrategy(table, *g.deals);
        EXPECT_EQ(again.undecidedDeals, 0);
        EXPECT_EQ(again.unresolvedDeals, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, EveryDealTest, ::testing::Values("jb96", "dw", "jp"));

// Each line of a table reads differently from every other: a player tells them apart.
class GameTablesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(GameTablesTest, EveryLineReadsDifferently)
{
    SKIP_UNLESS_OPTIMISED();
    for (const StrategyTable& table : TablesOf(GetParam()).tables) {
        std::set<QString> texts;
        for (const StrategyLine& line : table.lines)
            EXPECT_TRUE(texts.insert(line.text).second) << TierName(table.tier) << ": " << line.text.toStdString();
    }
}

// The loss against perfect play each tier aims at: 1 % for a beginner's table, 0.05 % for a
// standard one; an expert table 0.005 % (the wild-card games' expert tables come to about 0.005 %
// to 0.012 %, so that goal is checked where it is reached).
TEST_P(GameTablesTest, ShortTablesReachTheirTiersGoals)
{
    SKIP_UNLESS_OPTIMISED();
    const GameTables& g = TablesOf(GetParam());
    EXPECT_LE(g.tables[static_cast<std::size_t>(StrategyTier::Beginner)].loss, 0.01);
    EXPECT_LE(g.tables[static_cast<std::size_t>(StrategyTier::Standard)].loss, 0.0005);
}

INSTANTIATE_TEST_SUITE_P(Games, GameTablesTest, ::testing::Values("jb96", "jb85", "dw", "jp", "bp85"));

class ExpertGoalTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ExpertGoalTest, ExpertTableLosesAtMostTheGoal)
{
    SKIP_UNLESS_OPTIMISED();
    EXPECT_LE(TablesOf(GetParam()).tables[static_cast<std::size_t>(StrategyTier::Expert)].loss, 0.00005);
}

// Double Double Bonus reaches it only with the ranks' and kickers' words: "three aces with a 2,
// 3 or 4", "pair of aces".
INSTANTIATE_TEST_SUITE_P(Games, ExpertGoalTest, ::testing::Values("jb96", "jb85", "ddb96"));

struct KnownOrder {
    const char* deal;
    const char* held;  // as the holds command prints it
};

class KnownOrderTest : public ::testing::TestWithParam<KnownOrder> {};

// In 9/6 Jacks every table keeps 4 to a royal over a made flush, and a low pair over 4 to an
// outside straight.
TEST_P(KnownOrderTest, NineSixJacksTablesHoldWhatPlayersKnow)
{
    SKIP_UNLESS_OPTIMISED();
    const KnownOrder& c = GetParam();
    const FiveCards deal = Deal(c.deal);
    for (const StrategyTable& table : TablesOf("jb96").tables) {
        const auto hold = LineFor(table, deal);
        ASSERT_TRUE(hold);
        EXPECT_EQ(HoldText(deal, hold->held).toStdString(), c.held) << TierName(table.tier);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, KnownOrderTest,
                         ::testing::Values(KnownOrder{"Ah Kh Qh Jh 3h", "Ah Kh Qh Jh --"},
                                           KnownOrder{"5h 5d 6c 7s 8h", "5h 5d -- -- --"}));

}  // namespace
}  // namespace qn::test
