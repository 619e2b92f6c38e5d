// The chance of going broke is worked out exactly: it matches cases worked by hand, every path of
// a few hands counted one by one, and the reflection formula of a fair coin-toss walk over many
// hands; it falls with more credits and grows with more hands; the bankrolls are the fewest
// credits that keep it at their chance.

#include "rules/GameVariants.h"
#include "strategy/GameReturn.h"
#include "strategy/RuinChance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <stop_token>

namespace qn::test {
namespace {

// Going broke within `hands` hands from `credits`, every sequence of outcomes followed.
double RuinByEveryPath(const HandOutcomes& outcomes, int64_t bet, int hands, int64_t credits)
{
    if (credits < bet)
        return 1.0;
    if (hands == 0)
        return 0.0;
    double ruin = 0;
    for (const HandOutcome& o : outcomes)
        ruin += o.chance * RuinByEveryPath(outcomes, bet, hands - 1, credits - bet + o.win);
    return ruin;
}

// Lose the bet half the time, get it back three times in ten, win 20 credits for 5 otherwise.
const HandOutcomes kSmallGame{{0, 0.5}, {5, 0.3}, {20, 0.2}};

struct HandWorkedCase {
    int64_t credits;
    int hands;
    double ruin;
};

TEST(RuinTable, MatchesCasesWorkedByHand)
{
    // 10 credits, 2 hands: broke only after losing both (10 -> 5 -> 0): 0.5 x 0.5. 9 credits: a
    // first loss leaves 4; a push and then a loss too: 0.5 + 0.3 x 0.5. 15 credits survive two losses.
    const HandWorkedCase cases[] = {{10, 1, 0.0}, {10, 2, 0.25}, {9, 1, 0.5}, {9, 2, 0.65},
                                    {5, 1, 0.5},  {14, 2, 0.25}, {15, 2, 0.0}, {4, 2, 1.0}};
    for (const HandWorkedCase& c : cases) {
        const RuinTable table(kSmallGame, 5, c.hands);
        EXPECT_NEAR(table.Ruin(c.credits), c.ruin, 1e-15) << c.credits << " credits, " << c.hands << " hands";
    }
    // Over 2 hands: 10 credits is the least for 50% (9 is 65%), 15 the least for 5% and for 1%.
    const BankrollRisk risk = RiskOf(RuinTable(kSmallGame, 5, 2), 10);
    EXPECT_EQ(risk.bankrolls, (std::array<int64_t, 3>{15, 15, 10}));
}

TEST(RuinTable, MatchesEveryPathCounted)
{
    // Wins that overshoot the bet by different amounts, one far beyond the others.
    const HandOutcomes outcomes{{0, 0.55}, {5, 0.25}, {10, 0.15}, {15, 0.045}, {400, 0.005}};
    for (int hands = 1; hands <= 6; ++hands) {
        const RuinTable table(outcomes, 5, hands);
        for (int64_t credits = 1; credits <= 40; ++credits)
            ASSERT_NEAR(table.Ruin(credits), RuinByEveryPath(outcomes, 5, hands, credits), 1e-14)
                << credits << " credits, " << hands << " hands";
    }
}

// P(a fair ±1 walk falls to −a within n steps) = P(S_n <= −a) + P(S_n < −a), by reflection.
double FairWalkRuin(int steps, int64_t a)
{
    double ruin = 0;
    for (int up = 0; up <= steps; ++up) {
        const int64_t end = 2 * up - steps;
        const double chance = std::exp(std::lgamma(steps + 1.0) - std::lgamma(up + 1.0) -
                                       std::lgamma(steps - up + 1.0) - steps * std::log(2.0));
        ruin += chance * ((end <= -a ? 1 : 0) + (end < -a ? 1 : 0));
    }
    return ruin;
}

TEST(RuinTable, MatchesTheReflectionFormulaOfAFairWalk)
{
    // Bet 1: lose it or win 2. Broke means at 0 credits; the table stops where its bound says the
    // chance is below kRuinNeglected, and above that it must still be right to that much.
    const HandOutcomes fair{{0, 0.5}, {2, 0.5}};
    const int hands = 400;
    const RuinTable table(fair, 1, hands);
    EXPECT_LT(table.top(), hands);
    for (int64_t credits = 1; credits <= hands + 1; ++credits)
        ASSERT_NEAR(table.Ruin(credits), FairWalkRuin(hands, credits), 1e-12) << credits << " credits";
}

TEST(RuinTable, FallsWithCreditsGrowsWithHandsAndGivesTheFewestCredits)
{
    const GameType type = GameTypeWithId(u"jb96");
    const HandOutcomes outcomes = OutcomesOf(ComputeReturn(type, 5, PayTableFor(type)));
    const RuinTable shorter(outcomes, 5, 500);
    const RuinTable longer(outcomes, 5, 1000);
    for (int64_t credits = 5; credits <= longer.top() + 1; ++credits) {
        ASSERT_LE(longer.Ruin(credits + 1), longer.Ruin(credits)) << credits;
        ASSERT_LE(shorter.Ruin(credits), longer.Ruin(credits)) << credits;
    }
    EXPECT_GT(longer.Ruin(5), shorter.Ruin(5));
    for (double chance : kBankrollChances) {
        const int64_t fewest = longer.FewestCredits(chance);
        EXPECT_LE(longer.Ruin(fewest), chance);
        EXPECT_GT(longer.Ruin(fewest - 1), chance);
    }
}

TEST(RuinTable, GivesUpWhenAskedToStopAndOtherwiseMakesTheSameTable)
{
    // A losing game over the most hands: minutes of work, unless the request to stop is heeded.
    const HandOutcomes losing{{0, 0.55}, {5, 0.3}, {10, 0.15}};
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(RuinTable::Stoppable(losing, 5, kMaxRuinHands, stop.get_token()));

    const std::optional<RuinTable> made = RuinTable::Stoppable(kSmallGame, 5, 40, std::stop_source().get_token());
    ASSERT_TRUE(made);
    const RuinTable plain(kSmallGame, 5, 40);
    ASSERT_EQ(made->top(), plain.top());
    for (int64_t credits = 0; credits <= plain.top(); ++credits)
        ASSERT_EQ(made->Ruin(credits), plain.Ruin(credits)) << credits;
}

TEST(RuinTable, RefusesWhatItCannotWorkOut)
{
    EXPECT_THROW(RuinTable(kSmallGame, 0, 10), std::invalid_argument);
    EXPECT_THROW(RuinTable(kSmallGame, 5, 0), std::invalid_argument);
    EXPECT_THROW(RuinTable(kSmallGame, 5, kMaxRuinHands + 1), std::invalid_argument);
    EXPECT_THROW(RuinTable(HandOutcomes{{0, 0.5}, {10, 0.4}}, 5, 10), std::invalid_argument);
    EXPECT_THROW(RuinTable(HandOutcomes{{-1, 0.5}, {10, 0.5}}, 5, 10), std::invalid_argument);
}

}  // namespace
}  // namespace qn::test
