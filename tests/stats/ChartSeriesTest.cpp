// The chart lines: credits, what perfect play expected after the same bets and the game's long
// run, from a scripted session; the reduced line keeps the first and last value and the lowest
// and highest of every bucket; the hands chart compares counts with hands x chance.

#include "rules/GameVariants.h"
#include "stats/ChartSeries.h"
#include "stats/GameStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace qn::test {
namespace {

TEST(ChartSeries, ExpectedLinesFollowTheBetsAndTheDealtValues)
{
    // Start 50 credits. Hand 2 is followed by 20 credits added, which all lines share.
    SessionHistory history;
    history.Add(50, 5, 5, 4.0, GameTypeWithId(u"jb96"));    // 50 - 5 + 5
    history.Add(45, 5, 0, 2.5, GameTypeWithId(u"jb96"));    // 50 - 5
    history.Add(75, 1, 11, 3.0, GameTypeWithId(u"dw"));        // 65 - 1 + 11
    const auto rate = [](GameType type, int coins) {
        return type == GameTypeWithId(u"dw") ? 1.0 + coins : 0.5;  // made-up rates show the lookup
    };
    const CreditsLines lines = CreditsLinesOf(history, rate);
    EXPECT_EQ(lines.firstHand, 0);
    EXPECT_EQ(lines.credits, (std::vector<double>{50, 50, 45, 75}));
    // start + sum(best - bet) + added: 50, 49, 46.5, 46.5 + 20 + 2
    EXPECT_EQ(lines.perfect, (std::vector<double>{50, 49, 46.5, 68.5}));
    // start + sum(bet x (rate - 1)) + added: 50, 47.5, 45, 45 + 20 + 1
    EXPECT_EQ(lines.longRun, (std::vector<double>{50, 47.5, 45, 66}));

    EXPECT_TRUE(CreditsLinesOf(SessionHistory{}, rate).credits.empty());
}

TEST(ChartSeries, LinesOfATrimmedHistoryNumberHandsFromTheSessionStart)
{
    SessionHistory history;
    for (std::size_t i = 0; i < SessionHistory::kCapacity + 10; ++i)
        history.Add(100, 1, 1, 1.0, GameTypeWithId(u"jp"));
    const CreditsLines lines = CreditsLinesOf(history, [](GameType, int) { return 1.0; });
    EXPECT_EQ(lines.firstHand, 10);
    EXPECT_EQ(lines.credits.size(), SessionHistory::kCapacity + 1);
}

TEST(ChartSeries, ShortLinesAreDrawnWhole)
{
    const std::vector<double> values{3, 1, 4, 1, 5};
    EXPECT_EQ(ReducedLine(values, 7, 5, 2),
              (std::vector<ChartPoint>{{7, 3}, {8, 1}, {9, 4}, {10, 1}, {11, 5}}));
}

TEST(ChartSeries, TheReducedLineKeepsTheEndsAndEveryBucketsExtremes)
{
    std::mt19937 random(15);
    std::uniform_real_distribution<double> step(-10, 10);
    for (const std::size_t n : {std::size_t(4001), std::size_t(12345), std::size_t(1'000'001)}) {
        SCOPED_TRACE(n);
        std::vector<double> values(n);
        double v = 1000;
        for (double& value : values)
            value = v += step(random);
        const double firstHand = 100;
        const std::vector<ChartPoint> points = ReducedLine(values, firstHand, 4000, 1000);

        ASSERT_LE(points.size(), 2002u);
        EXPECT_EQ(points.front(), (ChartPoint{firstHand, values.front()}));
        EXPECT_EQ(points.back(), (ChartPoint{firstHand + double(n - 1), values.back()}));
        EXPECT_TRUE(std::is_sorted(points.begin(), points.end(),
                                   [](const ChartPoint& a, const ChartPoint& b) { return a.hand <= b.hand; }));
        for (const ChartPoint& p : points)
            EXPECT_EQ(p.credits, values[std::size_t(p.hand - firstHand)]);
        for (std::size_t b = 0; b < 1000; ++b) {
            const std::size_t begin = n * b / 1000;
            const std::size_t end = n * (b + 1) / 1000;
            const auto [low, high] = std::minmax_element(values.begin() + begin, values.begin() + end);
            const auto shown = [&](double value) {
                return std::any_of(points.begin(), points.end(), [&](const ChartPoint& p) {
                    return p.credits == value && p.hand >= firstHand + double(begin) && p.hand < firstHand + double(end);
                });
            };
            EXPECT_TRUE(shown(*low)) << "bucket " << b << " low";
            EXPECT_TRUE(shown(*high)) << "bucket " << b << " high";
        }
    }
}

TEST(ChartSeries, HandsExpectedAreHandsPlayedTimesTheChance)
{
    GameStats stats;
    stats.gameType = GameTypeWithId(u"jb96");
    stats.vHandsPlayed = 2000;
    stats.udtHandCount[FourOfAKind] = 10;
    stats.udtHandCount[HighPair] = 400;
    std::array<double, kRankCodeCount> chance{};
    for (int code = 1; code < kRankCodeCount; ++code) {
        const std::optional<PayRow> row = PayRowFor(GameTypeWithId(u"jb96"), code);
        if (row && row->category == FourOfAKind)
            chance[std::size_t(code)] = 0.0025;
        if (row && row->category == HighPair)
            chance[std::size_t(code)] = 0.2;
    }
    const std::vector<CategoryBars> bars = HandsMadeAndExpected(stats, chance);
    ASSERT_EQ(bars.size(), 9u);  // the nine rows of Jacks or Better
    EXPECT_EQ(bars[0].label, QStringLiteral("Royal Flush"));
    EXPECT_EQ(bars[2].label, QStringLiteral("Four of a Kind"));
    EXPECT_EQ(bars[2].made, 10);
    EXPECT_DOUBLE_EQ(bars[2].expected, 5);  // made twice as often as expected
    EXPECT_EQ(bars[8].label, QStringLiteral("Jacks Or Better"));
    EXPECT_EQ(bars[8].made, 400);
    EXPECT_DOUBLE_EQ(bars[8].expected, 400);
    EXPECT_EQ(bars[0].expected, 0);

    stats.gameType.reset();
    EXPECT_TRUE(HandsMadeAndExpected(stats, chance).empty());
}

}  // namespace
}  // namespace qn::test
