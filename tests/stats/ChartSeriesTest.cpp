// The chart lines: credits, what perfect play expected after the same bets and the game's long
// run, from a scripted session; the reduced line keeps the first and last value and the lowest
// and highest of every bucket; the hands chart counts the charted game's hands of the session, each
// expected with its own bet's chances. Rounds of several hands count every hand, on both charts.

#include "app/OptionsMenu.h"
#include "play/Betting.h"
#include "play/HandCycle.h"
#include "rules/GameVariants.h"
#include "stats/ChartSeries.h"
#include "stats/GameStats.h"
#include "support/TablePlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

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

TEST(ChartSeries, RoundsOfSeveralHandsCountEveryHand)
{
    PlayTable t("jb85", 10000);
    ChooseHands(t.game, 10);
    constexpr int kRounds = 7;
    for (int round = 0; round < kRounds; ++round) {
        PlayMax(t.game);     // deals
        DealOrDraw(t.game);  // draws every card of all ten hands
    }
    const SessionHistory& history = t.game.session.history;
    EXPECT_EQ(history.handsFinished(), 10 * kRounds);

    // The credits line runs over the hands, to the credits on the table.
    const CreditsLines lines = CreditsLinesOf(history, [](GameType, int) { return 1.0; });
    const std::vector<ChartPoint> points = ReducedLine(lines.credits, lines.firstHand);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.back().hand, 10 * kRounds);
    EXPECT_EQ(points.back().credits, static_cast<double>(t.state.vPoints));

    // The hands made are the game's own counts, which every hand adds to.
    const GameType type = GameTypeWithId(u"jb85");
    const HandsBars hands = HandsMadeAndExpected(history, type, {});
    const std::span<const StatsRow> rows = CategoryRowsOf(type);
    ASSERT_EQ(hands.bars.size(), rows.size());
    int64_t made = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(hands.bars[i].made, t.state.udtHandCount[rows[i].category]) << rows[i].label;
        made += hands.bars[i].made;
    }
    EXPECT_GT(made, kRounds);  // more than one winning hand a round: the extra hands count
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

// The rank code a game scores for a category (any one of them).
int CodeOf(GameType type, HandCategory category)
{
    for (int code = 1; code < kRankCodeCount; ++code)
        if (const auto row = PayRowFor(type, code); row && row->category == category)
            return code;
    throw std::logic_error("no such category in the game");
}

// Made-up chances that differ by bet: four of a kind 0.001 x coins, a high pair 0.2.
std::optional<std::array<double, kRankCodeCount>> ChancesAt(GameType type, int coins)
{
    std::array<double, kRankCodeCount> chance{};
    chance[std::size_t(CodeOf(type, FourOfAKind))] = 0.001 * coins;
    if (type != GameTypeWithId(u"dw"))
        chance[std::size_t(CodeOf(type, HighPair))] = 0.2;
    return chance;
}

const CategoryBars& Row(const HandsBars& hands, const char* label)
{
    for (const CategoryBars& bars : hands.bars)
        if (bars.label == QLatin1String(label))
            return bars;
    throw std::logic_error("no such row");
}

TEST(ChartSeries, HandsChartCountsTheChartedGamesHandsEachAtItsOwnBet)
{
    const GameType jb = GameTypeWithId(u"jb96");
    const GameType dw = GameTypeWithId(u"dw");
    SessionHistory history;
    const auto add = [&](GameType type, int coins, int code, int times) {
        for (int i = 0; i < times; ++i)
            history.Add(100, coins, 0, 1.0, type, code);
    };
    add(jb, 1, CodeOf(jb, FourOfAKind), 3);
    add(jb, 1, 0, 997);                       // 1000 hands at one coin
    add(dw, 5, CodeOf(dw, FourOfAKind), 50);  // another game's hands count nowhere in the Jacks chart
    add(jb, 5, CodeOf(jb, HighPair), 400);
    add(jb, 5, 0, 1600);                      // 2000 hands at five coins
    add(GameTypeWithId(u"jb85"), 5, CodeOf(jb, HighPair), 70);

    const auto chances = [](GameType type) { return [type](int coins) { return ChancesAt(type, coins); }; };
    const HandsBars jacks = HandsMadeAndExpected(history, jb, chances(jb));
    EXPECT_TRUE(jacks.expectedKnown);
    ASSERT_EQ(jacks.bars.size(), 9u);  // the nine rows of Jacks or Better, best first
    EXPECT_EQ(jacks.bars.front().label, QStringLiteral("Royal Flush"));
    EXPECT_EQ(Row(jacks, "Four of a Kind").made, 3);
    EXPECT_DOUBLE_EQ(Row(jacks, "Four of a Kind").expected, 1000 * 0.001 + 2000 * 0.005);
    EXPECT_EQ(Row(jacks, "Jacks Or Better").made, 400);
    EXPECT_DOUBLE_EQ(Row(jacks, "Jacks Or Better").expected, 3000 * 0.2);
    EXPECT_EQ(Row(jacks, "Royal Flush").made, 0);

    const HandsBars deuces = HandsMadeAndExpected(history, dw, chances(dw));
    EXPECT_EQ(Row(deuces, "Four of a Kind").made, 50);
    EXPECT_DOUBLE_EQ(Row(deuces, "Four of a Kind").expected, 50 * 0.005);

    // A bet whose chances have not arrived leaves the expected counts unknown.
    const HandsBars waiting = HandsMadeAndExpected(history, jb, [](int coins) {
        return coins == 5 ? std::nullopt : ChancesAt(GameTypeWithId(u"jb96"), coins);
    });
    EXPECT_FALSE(waiting.expectedKnown);
    EXPECT_EQ(Row(waiting, "Jacks Or Better").made, 400);
}

TEST(ChartSeries, HandsChartCountsGoPastTheFileCountersLimit)
{
    SessionHistory history;
    const int pair = CodeOf(GameTypeWithId(u"jb96"), HighPair);
    for (int i = 0; i < 40000; ++i)
        history.Add(100, 5, 5, 1.0, GameTypeWithId(u"jb96"), pair);
    const HandsBars hands = HandsMadeAndExpected(history, GameTypeWithId(u"jb96"), [](int coins) {
        return ChancesAt(GameTypeWithId(u"jb96"), coins);
    });
    EXPECT_EQ(Row(hands, "Jacks Or Better").made, 40000);
    EXPECT_DOUBLE_EQ(Row(hands, "Jacks Or Better").expected, 8000);
}

}  // namespace
}  // namespace qn::test
