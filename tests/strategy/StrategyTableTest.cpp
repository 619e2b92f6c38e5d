// A generated strategy table decides every deal, its loss is the one the per-deal values give
// when each deal is played by the table's own line, and the lines a player knows come in the
// right order. The making stops when asked, the deals' values and a table's search alike.

#include "rules/GameVariants.h"
#include "strategy/HoldValues.h"
#include "strategy/StrategyDeals.h"
#include "strategy/StrategyGenerator.h"
#include "strategy/SuitClasses.h"
#include "StrategyTestHelpers.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <stop_token>
#include <vector>

namespace qn::test {
namespace {

// The deals and the three tables of a game, built once for the whole program.
struct GameTables {
    std::unique_ptr<StrategyDeals> deals;
    std::array<StrategyTable, kStrategyTiers> tables;
};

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

// Each deal by each table's line, valued by the engine directly, as exact fractions summed in
// long double: the tables' loss figures must be those, and every deal must get a hold.
void ExpectEveryDealPlayedAndLossesExact(GameType type, const GameTables& g)
{
    const HoldEvaluator evaluator(type, kMaxCoins);
    std::array<long double, kStrategyTiers> lost{};
    int64_t deals = 0;
    for (const DealClass& c : DealClasses(type->family->rules.jokers)) {
        const AllHolds holds = evaluator.HoldsByMask(c.cards);
        const HoldValue best = *std::min_element(holds.begin(), holds.end(), IsBetterHold);
        for (const StrategyTable& table : g.tables) {
            const auto hold = LineFor(table, c.cards);
            ASSERT_TRUE(hold) << TierName(table.tier) << ": " << HoldText(c.cards, 31).toStdString();
            ASSERT_GE(hold->line, 1);
            ASSERT_LE(hold->line, static_cast<int>(table.lines.size()));
            lost[static_cast<std::size_t>(table.tier)] +=
                (static_cast<long double>(best.ExpectedWin()) - holds[hold->held].ExpectedWin()) * c.deals;
        }
        deals += c.deals;
    }
    for (const StrategyTable& table : g.tables) {
        SCOPED_TRACE(TierName(table.tier));
        const long double exact = lost[static_cast<std::size_t>(table.tier)];
        EXPECT_NEAR(table.loss, static_cast<double>(exact / (static_cast<long double>(deals) * kMaxCoins)), 1e-12);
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

struct KnownHold {
    const char* deal;
    const char* held;  // as the holds command prints it
};

// What is checked of one game's three tables. Each case makes its game's tables once: the checks
// of a game share them.
struct GameTablesCase {
    const char* game;
    bool everyDeal;  // every deal played, losses exact
    // The tiers whose goal is checked: Beginner at most 1 %, Standard at most 0.05 %, Expert at
    // most 0.005 %.
    std::array<bool, kStrategyTiers> goals;
    std::vector<KnownHold> known;  // holds every table makes
};

constexpr std::array<double, kStrategyTiers> kGoals{0.01, 0.0005, 0.00005};
constexpr std::array<bool, kStrategyTiers> kEveryGoal{true, true, true};

void PrintTo(const GameTablesCase& c, std::ostream* out)
{
    *out << c.game;
}

class GameTablesTest : public ::testing::TestWithParam<GameTablesCase> {};

// Each line reads differently from every other (a player tells them apart), each table is within
// its size, and the goals are checked where they are reached: Joker Poker's expert table comes
// to about 0.0062 %, Triple Double Bonus's beginner table to about 1.5 %, Double Joker's expert
// table to about 0.011 %; every other goal of these games is met. No table
// breaks a hand a player keeps whole; in Deuces Wild every table draws to the royal from a
// straight flush 9 to king, as perfect play does.
TEST_P(GameTablesTest, AreShortReadDifferentlyAndLoseWhatTheyShould)
{
    SKIP_UNLESS_OPTIMISED();
    const GameTablesCase& c = GetParam();
    const GameType type = GameTypeWithId(QString::fromLatin1(c.game));
    const GameTables& g = TablesOf(c.game);
    for (const StrategyTable& table : g.tables) {
        SCOPED_TRACE(TierName(table.tier));
        EXPECT_LE(static_cast<int>(table.lines.size()), MaxLines(table.tier));
        std::set<QString> texts;
        for (const StrategyLine& line : table.lines)
            EXPECT_TRUE(texts.insert(line.text).second) << line.text.toStdString();
        for (const KnownHold& k : c.known) {
            const FiveCards deal = Deal(k.deal);
            const auto hold = LineFor(table, deal);
            ASSERT_TRUE(hold) << k.deal;
            EXPECT_EQ(HoldText(deal, hold->held).toStdString(), k.held);
        }
    }
    for (const StrategyTable& table : g.tables)
        EXPECT_EQ(BrokenKeptHands(table, *g.deals).size(), 0u) << TierName(table.tier);
    for (std::size_t tier = 0; tier < c.goals.size(); ++tier)
        if (c.goals[tier])
            EXPECT_LE(g.tables[tier].loss, kGoals[tier]) << TierName(static_cast<StrategyTier>(tier));
    if (c.everyDeal) {
        ExpectEveryDealPlayedAndLossesExact(type, g);
    }
}

// Dealt hands that pay at least a straight flush, each inside a draw that some tables rank high.
constexpr KnownHold kRoyal{"As Ks Qs Js Ts", "As Ks Qs Js Ts"};
constexpr KnownHold kStraightFlush{"9s Ks Qs Js Ts", "9s Ks Qs Js Ts"};
constexpr KnownHold kWildRoyal{"2s 2h 2d Ah Kh", "2s 2h 2d Ah Kh"};

// Saved pay tables far from any built-in one: the tables still never break a hand kept whole.
struct PaysCase {
    const char* game;
    const char* pays;  // per coin, top row first
};

void PrintTo(const PaysCase& c, std::ostream* out)
{
    *out << c.game << " " << c.pays;
}

class UnusualPaysTest : public ::testing::TestWithParam<PaysCase> {};

TEST_P(UnusualPaysTest, TablesKeepEveryHandKeptWhole)
{
    SKIP_UNLESS_OPTIMISED();
    const PaysCase& c = GetParam();
    const GameType type = GameTypeWithId(QString::fromLatin1(c.game));
    HandTable pays = PayTableFor(type);
    const std::vector<PayRow> rows = PayRowsOf(type);
    const QStringList items = QString::fromLatin1(c.pays).split(QLatin1Char(','));
    ASSERT_EQ(items.size(), static_cast<qsizetype>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        pays[rows[i].category] = static_cast<int16_t>(items.at(static_cast<qsizetype>(i)).toInt());
    const StrategyDeals deals(type, kMaxCoins, pays);
    for (int tier = 0; tier < kStrategyTiers; ++tier) {
        const StrategyTable table = GenerateStrategy(deals, static_cast<StrategyTier>(tier));
        SCOPED_TRACE(TierName(table.tier));
        EXPECT_EQ(BrokenKeptHands(table, deals).size(), 0u);
        EXPECT_EQ(EvaluateStrategy(table, deals).undecidedDeals, 0);
        // The Expert table either loses at most 1 % of a bet or says that its words fall short.
        EXPECT_EQ(WordsFallShortText(table).isEmpty(), table.tier != StrategyTier::Expert || table.loss <= kExpressibleLoss);
    }
}

// Only the four aces with a low kicker pay; only a high pair pays.
INSTANTIATE_TEST_SUITE_P(Pays, UnusualPaysTest,
                         ::testing::Values(PaysCase{"ddb96", "0,0,10000,0,0,0,0,0,0,0,0,0,0"},
                                           PaysCase{"jb96", "0,0,0,0,0,0,0,0,1"}));

// In 9/6 Jacks every table keeps 4 to a royal over a made flush, and a low pair over 4 to an
// outside straight. Double Double Bonus reaches the expert goal only with the words of ranks and
// kickers ("three aces with a 2, 3 or 4", "pair of aces"); Tens or Better its standard goal only
// with "2 unsuited high cards, no ace" beside the broader line of any two; Triple Double Bonus its
// standard goal only with the made hands up to a full house, and three or four aces, each on one
// line; Double Joker its standard goal only with one line for two Jokers' draws to a straight
// flush; Not So Ugly Deuces Wild its beginner goal only with the patterns whose fields a coarser
// level has but not their deals ("No deuce: pair"), and its expert goal only with the ranks of
// the deuces' short draws to a straight flush ("with 5 and 4").
INSTANTIATE_TEST_SUITE_P(
    Games, GameTablesTest,
    ::testing::Values(GameTablesCase{"jb96", true, kEveryGoal, {{"Ah Kh Qh Jh 3h", "Ah Kh Qh Jh --"}, {"5h 5d 6c 7s 8h", "5h 5d -- -- --"}, kRoyal, kStraightFlush}},
                      GameTablesCase{"jb85", false, kEveryGoal, {}},
                      GameTablesCase{"dw", true, kEveryGoal, {kWildRoyal, {"9h Th Jh Qh Kh", "-- Th Jh Qh Kh"}}},
                      GameTablesCase{"jp", true, {true, true, false}, {}},
                      GameTablesCase{"bp85", false, kEveryGoal, {kStraightFlush}},
                      GameTablesCase{"ddb96", false, kEveryGoal, {kStraightFlush}},
                      GameTablesCase{"db107", false, kEveryGoal, {kStraightFlush}},
                      GameTablesCase{"ld", false, kEveryGoal, {}},
                      GameTablesCase{"tob65", false, kEveryGoal, {{"Ah Kd Tc 5s 3h", "-- Kd Tc -- --"}}},
                      GameTablesCase{"tdb97", false, {false, true, true}, {kStraightFlush, {"Ah Ad Ac 3s Kh", "Ah Ad Ac 3s --"}}},
                      GameTablesCase{"djp", false, {true, true, false}, {{"Jk Jk 6h 7h Kc", "Jk Jk 6h 7h --"}}},
                      GameTablesCase{"dwnsu", false, kEveryGoal, {kWildRoyal}}));

TEST(StrategyMaking, StopsWhenAsked)
{
    const GameType type = GameTypeWithId(u"jb96");
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(StrategyDeals(type, kMaxCoins, PayTableFor(type), 2, stop.get_token()), StrategyStopped);
    SKIP_UNLESS_OPTIMISED();  // the search needs the deals' values made
    EXPECT_THROW(GenerateStrategy(*TablesOf("jb96").deals, StrategyTier::Expert, stop.get_token()), StrategyStopped);
}

}  // namespace
}  // namespace qn::test
