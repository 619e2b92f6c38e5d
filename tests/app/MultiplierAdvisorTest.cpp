// The trainer's multiplier advice is the engine's: the whole round's value of every hold, the
// plain best hold beside it, and what a perfect player expects each hand to pay.

#include "app/TrainerAdvisor.h"
#include "play/MultiplierAdviceText.h"
#include "strategy/MultiplierStrategy.h"
#include "strategy/StrategyTestHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace qn::test {
namespace {

TEST(MultiplierAdvisor, TenLineBonusPokerDrawsToTheStraightOnLowMultipliersAndSaysSo)
{
    SKIP_UNLESS_OPTIMISED();
    const GameType bonus = GameTypeWithId(u"bp85");
    const FiveCards deal = MultiplierFlipDeal();
    const MultiplierAdvisor advisor = StrategyMultiplierAdvisor();

    const std::vector<int> low(10, 1);
    const HoldAdvice advice = advisor(bonus, 5, deal, low);
    ASSERT_EQ(advice.holds.size(), 32u);
    EXPECT_EQ(advice.multipliers, low);
    EXPECT_EQ(advice.Best().mask, kOpenStraightDraw);
    EXPECT_EQ(advice.plainBest, kPairOfFives);
    const std::vector<MultiplierHold> engine = MultiplierStrategy::For(bonus, 10).Advice(deal, low);
    EXPECT_NEAR(advice.Best().Credits(), engine.front().value, 1e-6);
    EXPECT_NEAR(advice.BestExpectedWin(), engine.front().expectedWin, 1e-12);
    EXPECT_EQ(MultiplierHoldText(deal, advice),
              QString::fromUtf8("With 1\u00d7 on every line, hold 5\u2665 4\u2663 2\u2660 3\u2660 "
                                "(without multipliers: hold 5\u2665 5\u2666)"));

    // Four on every line: the pair, as without multipliers, and nothing to explain; each hand
    // is expected to pay four times the pair's win.
    const std::vector<int> high(10, 4);
    const HoldAdvice pair = advisor(bonus, 5, deal, high);
    EXPECT_EQ(pair.Best().mask, kPairOfFives);
    EXPECT_TRUE(MultiplierHoldText(deal, pair).isEmpty());
    EXPECT_NEAR(pair.BestExpectedWin(), 4 * MultiplierStrategy::For(bonus, 10).Advice(deal, high).front().expectedWin, 1e-12);
}

}  // namespace
}  // namespace qn::test
