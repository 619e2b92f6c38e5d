// Under next-hand multipliers the best hold follows the lines' total multiplier, the plain
// strategy's return follows from its stationary mean multiplier, and the long-run returns are the
// published ones.

#include "rules/GameVariants.h"
#include "rules/Multipliers.h"
#include "strategy/GameReturn.h"
#include "strategy/HoldValues.h"
#include "strategy/MultiplierStrategy.h"
#include "StrategyTestHelpers.h"
#include "tools/StrategyCommands.h"

#include <QTextStream>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace qn::test {
namespace {

TEST(MultiplierStrategy, AnOpenStraightDrawBeatsALowPairOnlyWhileTheMultipliersAreLow)
{
    SKIP_UNLESS_OPTIMISED();
    const GameType bonus = GameTypeWithId(u"bp85");
    const FiveCards deal = MultiplierFlipDeal();
    ASSERT_EQ(HoldEvaluator(bonus, kMaxCoins).BestHold(deal).held, kPairOfFives) << "the plain best hold";

    // A straight earns 8 on ten lines, a pair of fives nothing: worth more than the pair's
    // better pay on lines carrying 1, not on lines carrying 4.
    const MultiplierStrategy& strategy = MultiplierStrategy::For(bonus, 10);
    struct Case {
        std::vector<int> multipliers;
        unsigned best;
    };
    const Case cases[] = {
        {std::vector<int>(10, 1), kOpenStraightDraw},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 3}, kOpenStraightDraw},
        {std::vector<int>(10, 4), kPairOfFives},
        {{12, 12, 12, 1, 1, 1, 1, 1, 1, 1}, kPairOfFives},
    };
    for (const Case& c : cases) {
        const std::vector<MultiplierHold> advice = strategy.Advice(deal, c.multipliers);
        ASSERT_EQ(advice.size(), 32u);
        EXPECT_EQ(advice.front().held, c.best) << HoldText(deal, advice.front().held).toStdString();
        int total = 0;
        for (int m : c.multipliers)
            total += m;
        for (const MultiplierHold& hold : advice)
            EXPECT_DOUBLE_EQ(hold.value, total * hold.expectedWin + 10 * hold.earnedWorth);
    }
    EXPECT_THROW(strategy.Advice(deal, std::vector<int>(3, 1)), std::invalid_argument);

    // The exceptions list it at the lowest total, with its gain, and not at a total of 40.
    const auto listed = [&](int total) {
        const std::vector<MultiplierException> found = strategy.Exceptions(total);
        const auto it = std::find_if(found.begin(), found.end(), [&](const MultiplierException& e) {
            return std::is_permutation(e.cards.begin(), e.cards.end(), deal.begin());
        });
        return it == found.end() ? std::optional<MultiplierException>() : *it;
    };
    const std::optional<MultiplierException> low = listed(10);
    ASSERT_TRUE(low.has_value());
    const std::vector<MultiplierHold> advice = strategy.Advice(deal, std::vector<int>(10, 1));
    const auto pair = std::find_if(advice.begin(), advice.end(), [](const MultiplierHold& h) { return h.held == kPairOfFives; });
    ASSERT_NE(pair, advice.end());
    EXPECT_NEAR(low->gain, advice.front().value - pair->value, 1e-9);
    EXPECT_FALSE(listed(40).has_value());
}

TEST(MultiplierStrategy, ThePlainStrategyReturnsTheBaseReturnTimesHalfItsMeanMultiplier)
{
    SKIP_UNLESS_OPTIMISED();
    const GameType jacks = GameTypeWithId(u"jb96");
    const int lines = 3;
    // The plain holds do not depend on the multipliers, so every line's multiplier is drawn
    // afresh each hand from the perfect-play hand distribution; at any bet (one coin: no royal bonus).
    for (const int coins : {kMultiplierPayCoins, 1}) {
        SCOPED_TRACE(coins);
        const GameReturn base = ComputeReturn(jacks, coins, PayTableFor(jacks));
        double meanMultiplier = 1;
        for (int code = 1; code < kRankCodeCount; ++code)
            if (const auto row = PayRowFor(jacks, code); row && base.wins[static_cast<std::size_t>(code)] > 0)
                meanMultiplier += base.RankProbability(code) * (MultiplierEarned(jacks, row->category, lines) - 1);

        const MultiplierStrategy& strategy = MultiplierStrategy::For(jacks, lines, PayTableFor(jacks), coins);
        EXPECT_NEAR(strategy.plainMeanMultiplier(), meanMultiplier, 1e-10);
        EXPECT_NEAR(strategy.plainReturn(), base.Rate() * meanMultiplier / 2, 1e-10);
        EXPECT_GT(strategy.perfectReturn(), strategy.plainReturn());
    }
}

TEST(MultiplierStrategy, TenLineSevenFiveBonusPokerReturnsThePublishedFigures)
{
    SKIP_UNLESS_OPTIMISED();
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    ASSERT_EQ(RunStrategyAnalyzer({u"return"_qs, u"bp85"_qs, u"--pays"_qs, u"250,50,80,40,25,7,5,4,3,2,1"_qs,
                                   u"--lines"_qs, u"10"_qs, u"--multipliers"_qs},
                                  out, err),
              0)
        << errText.toStdString();
    out.flush();
    const QStringList printed = outText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(printed.size(), 4);
    // Published: 99.40 % with play by the total multiplier, 99.32 % with one fixed strategy.
    ASSERT_TRUE(printed[0].startsWith(u"return ")) << printed[0].toStdString();
    EXPECT_NEAR(printed[0].mid(7).toDouble(), 0.9940, 0.0005);
    ASSERT_TRUE(printed[1].startsWith(u"plain ")) << printed[1].toStdString();
    ASSERT_TRUE(printed[3].startsWith(u"fixed ")) << printed[3].toStdString();
    EXPECT_NEAR(printed[3].split(QLatin1Char(' ')).at(1).toDouble(), 0.9932, 0.0005);
}

}  // namespace
}  // namespace qn::test
