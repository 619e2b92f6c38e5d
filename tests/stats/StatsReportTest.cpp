// The report's lines: caption, game name, summary and category rows, with 15-character labels, a
// tab and numbers right-aligned in 12 and 9 characters; then, after an empty line, the strategy
// score, whose values end where the summary values end.

#include "rules/GameVariants.h"
#include "stats/GameStats.h"
#include "stats/StatsReport.h"
#include "support/StatsTestGame.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Text shorter than the width gets blanks in front, an empty text becomes all blanks, and text at
// or over the width comes back whole, never cut.
TEST(StatsReport, PadLeftFillsWithBlanksInFront)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"4", 12, "           4"}, {"1 in 2.50", 12, "   1 in 2.50"}, {"", 3, "   "},
        {"50.00%", 9, "   50.00%"}, {"123456789012", 12, "123456789012"},
        {"1234567890123", 12, "1234567890123"},
    };
    for (const auto& [text, width, padded] : cases)
        EXPECT_EQ(PadLeft(QString::fromLatin1(text), width), QLatin1String(padded)) << text;
}

// A tab always moves to the next multiple of eight, so a tab after exactly eight characters still
// adds a full eight blanks.
TEST(StatsReport, ExpandTabsToTheNextMultipleOfEight)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Flush          \t2", "Flush           2"},  // 15 characters: one blank to column 16
        {"\tx", "        x"},
        {"1234567\t8", "1234567 8"},
        {"12345678\t9", "12345678        9"},
        {"no tab", "no tab"},
    };
    for (const auto& [line, expanded] : cases)
        EXPECT_EQ(ExpandTabs(QString::fromLatin1(line)), QLatin1String(expanded)) << line;
}

// Traced numbers: 10 hands with 4 won give odds of 10 / 4 = 2.50; 45 of 50 credits give 90.00;
// each category's share is of the hands won, so 2 flushes of 4 wins read 50.00%.
TEST(StatsReport, NineSixExampleCharacterForCharacter)
{
    StatsGame t("jb96", {10, 4, 50, 45}, {{Flush, 2}, {TwoPair, 1}, {HighPair, 1}});
    // Decisions, mistakes and their cost come out unchanged in the last four lines, the cost with
    // two decimals.
    t.game.trainer.score = StrategyScore{40, 3, 12.5};
    int analysedCoins = 0;
    // The analyser records the coin count it was asked for, and it gives a return only for jb96,
    // so a wrong game type would show 0.00%.
    t.game.trainer.analyser = [&analysedCoins](GameType type, int coins) {
        analysedCoins = coins;
        // 0.995439 is rounded to two decimals of a percent, giving 99.54%.
        return PerfectPlay{type == GameTypeWithId(u"jb96") ? 0.995439 : 0.0, {}};
    };

    const QStringList expected{
        "Game Statistics for [untitled]",
        "",
        "9/6 Jacks Or Better",
        "",
        "Hands Played   \t          10",
        "Hands Won      \t           4",
        "Odds           \t   1 in 2.50",
        "",
        "Credits Played \t          50",
        "Credits Won    \t          45",
        "Return %       \t       90.00",
        "",
        "Royal Flush    \t           0    0.00%",
        "Straight Flush \t           0    0.00%",
        "Four of a Kind \t           0    0.00%",
        "Full House     \t           0    0.00%",
        "Flush          \t           2   50.00%",
        "Straight       \t           0    0.00%",
        "Three of a Kind\t           0    0.00%",
        "Two Pair       \t           1   25.00%",
        "Jacks Or Better\t           1   25.00%",
        "",
        "Decisions                 40",
        "Mistakes                   3",
        "Cost of mistakes       12.50",
        "Perfect-play return   99.54%",
    };
    EXPECT_EQ(StatsReportLines(TakeGameStats(t.state, t.table, t.game.trainer)), expected);
    EXPECT_EQ(analysedCoins, 5);  // no coins bet between hands
}

TEST(StatsReport, WithoutAnAnalyserThePerfectPlayReturnIsADash)
{
    // This game has no analyser set, so the perfect-play line has nothing to show.
    StatsGame t("dw");
    // The dash is right-aligned to end in the same column as the other strategy values.
    EXPECT_EQ(StatsReportLines(TakeGameStats(t.state, t.table, t.game.trainer)).last(), QStringLiteral("Perfect-play return        -"));
}

TEST(StatsReport, CategoryLabelsOfEachGameType)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"jb85", {"Royal Flush    ", "Straight Flush ", "Four of a Kind ", "Full House     ",
                  "Flush          ", "Straight       ", "Three of a Kind", "Two Pair       ",
                  "Jacks Or Better"}},
        {"jb96", {"Royal Flush    ", "Straight Flush ", "Four of a Kind ", "Full House     ",
                  "Flush          ", "Straight       ", "Three of a Kind", "Two Pair       ",
                  "Jacks Or Better"}},
        {"dw", {"Royal Flush    ", "Four Deuces    ", "Royal w/ Deuces", "Five of a Kind ",
                "Straight Flush ", "Four of a Kind ", "Full House     ", "Flush          ",
                "Straight       ", "Three of a Kind"}},
        {"jp", {"Royal Flush    ", "Five of a Kind ", "Royal w/ Joker ", "Straight Flush ",
                "Four of a Kind ", "Full House     ", "Flush          ", "Straight       ",
                "Three of a Kind", "Two Pair       ", "Kings Or Better"}},
    };
    for (const auto& [id, labels] : cases) {
        TestGame t;
        MarkGameType(t.game, QString::fromLatin1(id));
        const QStringList lines = StatsReportLines(TakeGameStats(t.state, t.table, t.game.trainer));
        // Twelve lines come before the categories: caption, game name, three hand lines and three
        // credit lines, each pair of groups separated by an empty line. After the categories come
        // five lines: an empty line and the four strategy lines.
        ASSERT_EQ(lines.size(), 12 + labels.size() + 5) << id;
        QStringList reported;
        for (qsizetype i = 12; i < 12 + labels.size(); ++i)
            reported += lines[i].section(QLatin1Char('\t'), 0, 0);
        EXPECT_EQ(reported, labels) << id;
    }
}

// With no hand won, the divisions by zero read as zero instead of failing.
TEST(StatsReport, NoHandWonReadsZeroPercentEverywhere)
{
    StatsGame t("jp", {25, 0, 125, 0});
    const QStringList lines = StatsReportLines(TakeGameStats(t.state, t.table, t.game.trainer));
    EXPECT_EQ(lines[6], QStringLiteral("Odds           \t   0 in 0.00"));
    EXPECT_EQ(lines[10], QStringLiteral("Return %       \t        0.00"));
    // Jokers Poker has 11 categories: 12 + 11 + 5 = 28 lines.
    ASSERT_EQ(lines.size(), 28);
    for (qsizetype i = 12; i < 23; ++i)
        EXPECT_TRUE(lines[i].endsWith(QStringLiteral("\t           0    0.00%"))) << lines[i].toStdString();
}

// The summary values get comma groups, but category counts do not, as 32767 shows.
TEST(StatsReport, SummaryGroupsThousandsButCategoryCountsDoNot)
{
    StatsGame t("dw", {1234567, 4000, 6172835, 5864193}, {{ThreeOfAKind, 1000}, {Straight, 32767}});
    const QStringList lines = StatsReportLines(TakeGameStats(t.state, t.table, t.game.trainer));
    EXPECT_EQ(lines[4], QStringLiteral("Hands Played   \t   1,234,567"));
    EXPECT_EQ(lines[5], QStringLiteral("Hands Won      \t       4,000"));
    // 1,234,567 / 4,000 = 308.64175, rounded to 308.64.
    EXPECT_EQ(lines[6], QStringLiteral("Odds           \t 1 in 308.64"));
    EXPECT_EQ(lines[8], QStringLiteral("Credits Played \t   6,172,835"));
    EXPECT_EQ(lines[9], QStringLiteral("Credits Won    \t   5,864,193"));
    // 5,864,193 / 6,172,835 is just under 0.95, which rounds to 95.00.
    EXPECT_EQ(lines[10], QStringLiteral("Return %       \t       95.00"));
    // 32,767 straights against 4,000 wins is 819.18%. A category share can pass 100% because it is
    // divided by the hands won, and it still fits the 9-character field.
    EXPECT_EQ(lines[20], QStringLiteral("Straight       \t       32767  819.18%"));
    EXPECT_EQ(lines[21], QStringLiteral("Three of a Kind\t        1000   25.00%"));
}

}  // namespace
}  // namespace qn::test
