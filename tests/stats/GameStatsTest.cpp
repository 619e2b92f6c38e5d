// The statistics snapshot: title, game name, odds and return from the game's counters, and the
// summary and category lines the dialog and the report show.

#include "rules/GameVariants.h"
#include "stats/GameStats.h"
#include "support/StatsTestGame.h"
#include "table/GameMenus.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

QStringList Values(const std::vector<SummaryLine>& lines)
{
    QStringList values;
    for (const SummaryLine& line : lines)
        values += line.value;
    return values;
}

TEST(GameStats, ANewGameShowsZeros)
{
    StatsGame t("jb85");
    const GameStats stats = TakeGameStats(t.state, t.table, t.game.trainer);

    EXPECT_EQ(stats.caption, QStringLiteral("Game Statistics for [untitled]"));
    EXPECT_EQ(stats.sGameTitle, QStringLiteral("[untitled]"));
    EXPECT_EQ(stats.iOddsOne, 0);
    EXPECT_EQ(stats.vOdds, 0.0);
    EXPECT_EQ(stats.vReturn, 0.0);
    EXPECT_EQ(Values(SummaryLines(stats)),
              (QStringList{"0", "0", "0 in 0.00", "", "0", "0", "0.00"}));
    const auto categories = CategoryLines(stats);
    ASSERT_EQ(categories.size(), 9u);
    for (const CategoryLine& line : categories) {
        EXPECT_EQ(line.count, QStringLiteral("0")) << line.label.toStdString();
        EXPECT_EQ(line.percent, QStringLiteral("0.00%")) << line.label.toStdString();
    }
}

TEST(GameStats, SummaryLabelsLeaveALineBetweenHandsAndCredits)
{
    TestGame t;
    QStringList labels;
    for (const SummaryLine& line : SummaryLines(TakeGameStats(t.state, t.table, t.game.trainer)))
        labels += line.label;
    EXPECT_EQ(labels, (QStringList{"Hands Played", "Hands Won", "Odds", "", "Credits Played",
                                   "Credits Won", "Return %"}));
}

TEST(GameStats, SummaryValuesFromTheCounters)
{
    struct Case {
        StatsFigures figures;
        QStringList values;
    };
    for (const Case& c : {
             Case{{10, 4, 50, 45}, {"10", "4", "1 in 2.50", "", "50", "45", "90.00"}},
             Case{{1234, 1, 500, 450}, {"1,234", "1", "1 in 1234.00", "", "500", "450", "90.00"}},
             Case{{3, 0, 500, 600}, {"3", "0", "0 in 0.00", "", "500", "600", "120.00"}},
             Case{{7, 3, 0, 0}, {"7", "3", "1 in 2.33", "", "0", "0", "0.00"}},
             Case{{2500000, 1000000, 12345678, 11111111},
                  {"2,500,000", "1,000,000", "1 in 2.50", "", "12,345,678", "11,111,111", "90.00"}},
         }) {
        TestGame t;
        SetFigures(t.state, c.figures);
        EXPECT_EQ(Values(SummaryLines(TakeGameStats(t.state, t.table, t.game.trainer))), c.values) << c.values.join('|').toStdString();
    }
}

TEST(GameStats, StrategyValuesAreGroupedAlike)
{
    TestGame t;
    t.game.trainer.score = StrategyScore{1234567, 4321, 12345.5};
    EXPECT_EQ(Values(StrategyLines(TakeGameStats(t.state, t.table, t.game.trainer))),
              (QStringList{"1,234,567", "4,321", "12,345.50", "-"}));
}

TEST(GameStats, TitleIsTheCaptionAfterTheApplicationTitle)
{
    const std::tuple<const char*, const char*> cases[] = {
        {"Quintaro - [untitled]", "[untitled]"},
        {"Quintaro - Friday night", "Friday night"},
        {"Quintaro - a - b", "a - b"},
        {"Something else", "Something else"},
    };
    for (const auto& [caption, title] : cases) {
        TestGame t;
        t.table.caption = QString::fromLatin1(caption);
        const GameStats stats = TakeGameStats(t.state, t.table, t.game.trainer);
        EXPECT_EQ(stats.sGameTitle, QLatin1String(title));
        EXPECT_EQ(stats.caption, QStringLiteral("Game Statistics for ") + QLatin1String(title));
    }
}

TEST(GameStats, GameNameFollowsTheMarkedGameTypeInMenuOrder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"jb85", "8/5 Jacks Or Better"}, {"jb96", "9/6 Jacks Or Better"},
        {"dw", "Deuces Wild"},           {"jp", "Joker Poker"},
    };
    for (const auto& [id, name] : cases) {
        TestGame t;
        MarkGameType(t.game, QString::fromLatin1(id));
        EXPECT_EQ(TakeGameStats(t.state, t.table, t.game.trainer).sGameName, QLatin1String(name)) << id;
    }
}

// Counting 100 + i for category i shows which counter each row reads.
TEST(GameStats, CategoryRowsOfEachGameType)
{
    struct Case {
        const char* id;
        std::vector<std::pair<const char*, int>> rows;  // label, counter index
    };
    const std::vector<std::pair<const char*, int>> jacks{
        {"Royal Flush", 0},  {"Straight Flush", 5},  {"Four of a Kind", 6},
        {"Full House", 7},   {"Flush", 8},           {"Straight", 9},
        {"Three of a Kind", 10}, {"Two Pair", 11},   {"Jacks Or Better", 12},
    };
    for (const Case& c : {
             Case{"jb85", jacks},
             Case{"jb96", jacks},
             Case{"dw", {{"Royal Flush", 0}, {"Four Deuces", 1}, {"Royal w/ Deuces", 2},
                         {"Five of a Kind", 4}, {"Straight Flush", 5}, {"Four of a Kind", 6},
                         {"Full House", 7}, {"Flush", 8}, {"Straight", 9}, {"Three of a Kind", 10}}},
             Case{"jp", {{"Royal Flush", 0}, {"Five of a Kind", 4}, {"Royal w/ Joker", 3},
                         {"Straight Flush", 5}, {"Four of a Kind", 6}, {"Full House", 7},
                         {"Flush", 8}, {"Straight", 9}, {"Three of a Kind", 10}, {"Two Pair", 11},
                         {"Kings Or Better", 12}}},
         }) {
        TestGame t;
        MarkGameType(t.game, QString::fromLatin1(c.id));
        for (int i = 0; i < kHandCategoryCount; ++i)
            t.state.udtHandCount[i] = static_cast<int16_t>(100 + i);
        const auto lines = CategoryLines(TakeGameStats(t.state, t.table, t.game.trainer));
        ASSERT_EQ(lines.size(), c.rows.size()) << c.id;
        for (std::size_t r = 0; r < lines.size(); ++r) {
            EXPECT_EQ(lines[r].label, QLatin1String(c.rows[r].first)) << c.id << " row " << r;
            EXPECT_EQ(lines[r].count, QString::number(100 + c.rows[r].second)) << c.id << " row " << r;
        }
    }
}

TEST(GameStats, PercentagesAreSharesOfTheHandsWon)
{
    struct Case {
        int64_t handsWon;
        int16_t flushes;
        const char* percent;
    };
    for (const Case& c : {Case{4, 2, "50.00%"}, Case{8, 1, "12.50%"}, Case{3, 1, "33.33%"},
                          Case{2, 2, "100.00%"}, Case{0, 0, "0.00%"}, Case{0, 5, "0.00%"}}) {
        StatsGame t("jb96");
        t.state.vHandsWon = c.handsWon;
        t.state.udtHandCount[Flush] = c.flushes;
        const auto lines = CategoryLines(TakeGameStats(t.state, t.table, t.game.trainer));
        for (const CategoryLine& line : lines) {
            const bool flush = line.label == QLatin1String("Flush");
            EXPECT_EQ(line.percent, QLatin1String(flush ? c.percent : "0.00%"))
                << c.handsWon << " " << line.label.toStdString();
        }
    }
}

TEST(GameStats, CountsKeepNoThousandsSeparator)
{
    StatsGame t("dw", {}, {{ThreeOfAKind, 12345}});
    t.state.vHandsWon = 24690;
    const auto lines = CategoryLines(TakeGameStats(t.state, t.table, t.game.trainer));
    EXPECT_EQ(lines.back().count, QStringLiteral("12345"));
    EXPECT_EQ(lines.back().percent, QStringLiteral("50.00%"));
}

TEST(GameStats, IsASnapshot)
{
    StatsGame t("jb96", {10, 4, 50, 45});
    const GameStats stats = TakeGameStats(t.state, t.table, t.game.trainer);
    SetFigures(t.state, {11, 5, 55, 50});
    MarkGameType(t.game, QStringLiteral("dw"));
    EXPECT_EQ(stats.vHandsPlayed, 10);
    EXPECT_EQ(stats.sGameName, QStringLiteral("9/6 Jacks Or Better"));
    EXPECT_EQ(CategoryLines(stats).size(), 9u);
}

TEST(GameStats, PerfectPlayIsTakenAtTheBetOrFiveCoinsBetweenHands)
{
    for (const auto& [bet, coins] : {std::pair{1, 1}, {3, 3}, {5, 5}, {0, 5}, {6, 5}, {-1, 5}}) {
        SCOPED_TRACE(bet);
        EXPECT_EQ(PerfectPlayCoins(bet), coins);
    }
}

// Each category's chance is the sum of the chances of the hand-rank codes paid in it: in Jacks or
// Better both straight codes land on Straight, and the nothing code on no row.
TEST(GameStats, CategoryChanceSumsTheCodesOfTheCategory)
{
    std::array<double, kRankCodeCount> chance{};
    for (int code = 0; code < kRankCodeCount; ++code)
        chance[static_cast<std::size_t>(code)] = 1 << code;
    const GameType jacks = GameTypeWithId(u"jb96");
    EXPECT_EQ(CategoryChance(jacks, Straight, chance), (1 << rank::Straight) + (1 << rank::TenToAceStraight));
    EXPECT_EQ(CategoryChance(jacks, HighPair, chance), 1 << rank::HighPair);
    double paid = 0;
    for (const StatsRow& row : CategoryRowsOf(jacks))
        paid += CategoryChance(jacks, row.category, chance);
    // Codes 0..13 but those Jacks does not pay; the split fours are not its codes.
    EXPECT_EQ(paid, (1 << (rank::NaturalRoyalFlush + 1)) - 1 - (1 << rank::Nothing) - (1 << rank::FiveOfAKind) -
                        (1 << rank::WildRoyalFlush) - (1 << rank::FourDeuces));
}

}  // namespace
}  // namespace qn::test
