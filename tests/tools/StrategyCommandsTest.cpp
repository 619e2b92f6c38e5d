// The holds command prints every hold best first (with --detail also what its draws end in), --pays
// replaces the pays of the rows in their order, the perfect-play soak holds with the engine (with
// multipliers too), the ruin command gives the chance of going broke and the bankrolls that keep it
// at 1%, 5% and 50%, and bad input gives one line on stderr and exit status 2.

#include "rules/GameVariants.h"
#include "tools/StrategyCommands.h"

#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Holds the exit status of one command and its two streams, each split into lines with the empty
// ones dropped.
struct CommandRun {
    int status;
    QStringList out;
    QStringList err;
};

// The command line is split on single blanks, so no argument can contain a blank. Both streams are
// flushed before the strings are read, because QTextStream buffers its writes.
CommandRun Analyze(const QString& commandLine)
{
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    CommandRun run;
    run.status = RunStrategyAnalyzer(commandLine.split(QLatin1Char(' ')), out, err);
    out.flush();
    err.flush();
    // SkipEmptyParts drops the empty piece after the final newline, so out.size() is the number of
    // printed lines.
    run.out = outText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.err = errText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

TEST(HoldsCommand, PrintsEveryHoldBestFirst)
{
    const CommandRun run = Analyze(QStringLiteral("holds jb96 Ah Kh Qh Jh 2c"));
    ASSERT_EQ(run.status, 0);
    // There are 32 = 2^5 lines, one for each subset of the five cards that can be held.
    ASSERT_EQ(run.out.size(), 32);
    // 92.765957 is 4360 / 47, where 4360 = 4000 + 8 × 30 + 3 × 20 + 12 × 5 summed over the 47
    // draws.
    EXPECT_EQ(run.out[0], QStringLiteral("92.765957  Ah Kh Qh Jh --"));
    EXPECT_TRUE(run.err.isEmpty());
    // One coin: the royal pays 250 instead of 4000; the 8 flushes, 3 straights and 12 high pairs
    // among the 47 draws pay per coin as before.
    const CommandRun oneCoin = Analyze(QStringLiteral("holds jb96 Ah Kh Qh Jh 2c --coins 1"));
    // The worked value is (250 + 8 × 6 + 3 × 4 + 12 × 1) / 47 = 322 / 47 = 6.851064.
    EXPECT_EQ(oneCoin.out.value(0), QStringLiteral("6.851064  Ah Kh Qh Jh --"));
}

// Handing jb85's pays to jb96 through --pays must reproduce jb85's output line for line. So the
// list replaces the pays row by row, and nothing else about the game differs.
TEST(HoldsCommand, PaysReplaceTheRowsInTheirOrder)
{
    const QString deal = QStringLiteral(" 9h Th Jh Qh 9c");
    const CommandRun built = Analyze(QStringLiteral("holds jb85") + deal);
    // The list needs exactly one value per row: eight values, ten values or a negative value are
    // refused in the bad-input list below.
    const CommandRun given = Analyze(QStringLiteral("holds jb96") + deal + QStringLiteral(" --pays 250,50,25,8,5,4,3,2,1"));
    ASSERT_EQ(built.status, 0);
    ASSERT_EQ(given.status, 0);
    EXPECT_EQ(given.out, built.out);
    // Below five coins the natural royal pays what its row says too, here nothing.
    const CommandRun nothingPays =
        Analyze(QStringLiteral("holds dw") + deal + QStringLiteral(" --coins 4 --pays 0,0,0,0,0,0,0,0,0,0"));
    ASSERT_EQ(nothingPays.status, 0);
    // With every pay set to zero, every hold is worth 0, so even the best line starts with
    // 0.000000.
    EXPECT_TRUE(nothingPays.out[0].startsWith(QLatin1String("0.000000  ")));
}

TEST(HoldsCommand, DetailAddsDeviationPayingChanceAndRowCounts)
{
    const QString deal = QStringLiteral("holds jb96 Ah Kh Qh Jh 2c");
    const CommandRun plain = Analyze(deal);
    const CommandRun detailed = Analyze(deal + QStringLiteral(" --detail"));
    ASSERT_EQ(detailed.status, 0);
    ASSERT_EQ(detailed.out.size(), plain.out.size());
    // Each detailed line must begin with the plain line at the same position followed by "  sd ",
    // so --detail only appends and keeps the order. In the line checked below, win 0.510638 is the
    // 24 paying draws (1 + 8 + 3 + 12) over 47, and 0:23 counts the other 23.
    for (qsizetype i = 0; i < plain.out.size(); ++i)
        EXPECT_TRUE(detailed.out[i].startsWith(plain.out[i] + QStringLiteral("  sd ")))
            << detailed.out[i].toStdString();
    // Of the 47 draws to the royal: 1 royal (4000 credits), 8 flushes (30), 3 straights (20) and
    // 12 high pairs (5); sd = sqrt(47 * 16,008,700 - 4360^2) / 47.
    EXPECT_EQ(detailed.out[0], QStringLiteral("92.765957  Ah Kh Qh Jh --  sd 576.198851  win 0.510638  "
                                              "counts 1:1 2:0 3:0 4:0 5:8 6:3 7:0 8:0 9:12 0:23"));
}

// Perfect play bets five coins a hand, so 300 hands bet 1500 credits. It declines every double up
// and holds all 300 hands as the engine chooses.
TEST(SoakCommand, PerfectPlayHoldsEveryHandTheEnginesWayAndPrintsTheExactReturn)
{
    const CommandRun run = Analyze(QStringLiteral("soak jb96 300 --seed 4 --perfect-play"));
    ASSERT_EQ(run.status, 0) << run.err.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("hands held the best way: 300")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("double ups taken: 0")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("credits bet: 1500")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("perfect-play return: 99.544%")));
    // Exactly one line must report how many standard errors the result lies from the exact return.
    EXPECT_TRUE(run.out.filter(QStringLiteral("standard errors from it: ")).size() == 1);
}

// The exact rate for three lines with multipliers is read first from the return command. The soak
// then plays 600 hands at three a round, which is 200 rounds. The engine is asked once a round, so
// 200 hands count as held the best way, and 600 hands at 10 credits a line bet 6000.
TEST(SoakCommand, WithMultipliersHoldsTheEnginesWayAndPrintsMultiplierPlaysReturn)
{
    const CommandRun exact = Analyze(QStringLiteral("return jb96 --lines 3 --multipliers"));
    ASSERT_EQ(exact.status, 0);
    // section(' ', 1, 1) takes the second blank-separated field of the first line.
    const double rate = exact.out.value(0).section(QLatin1Char(' '), 1, 1).toDouble();
    const CommandRun run = Analyze(QStringLiteral("soak jb96 600 --hands 3 --seed 4 --perfect-play --multipliers"));
    ASSERT_EQ(run.status, 0) << run.err.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("multipliers: on")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("hands held the best way: 200")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("credits bet: 6000")));
    // The soak must print that same rate times 100, to three decimals.
    EXPECT_TRUE(run.out.contains(QStringLiteral("perfect-play return: %1%").arg(100.0 * rate, 0, 'f', 3)))
        << run.out.join(QLatin1Char('\n')).toStdString();
}

// The number after the last blank of a line: "bankroll 5% 120" -> 120.
double LastNumber(const QString& line)
{
    // A field that is not a number gives 0, which the range checks on the ruin chance then reject.
    return line.section(QLatin1Char(' '), -1).toDouble();
}

// The output is four lines: the chance of ruin, then the fewest credits for a 1%, 5% and 50%
// chance. A lower chance needs at least as many credits, so the bankrolls never rise down the
// list, and 5% must need strictly more than 50%.
TEST(RuinCommand, PrintsTheChanceThenTheFewestCreditsForEachChance)
{
    const CommandRun run = Analyze(QStringLiteral("ruin jb96 100 300 --coins 1"));
    ASSERT_EQ(run.status, 0) << run.err.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(run.out.size(), 4);
    // The chance must print as "ruin 0." followed by exactly eight digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ruin 0\\.\\d{8}$")).match(run.out[0]).hasMatch())
        << run.out[0].toStdString();
    EXPECT_TRUE(run.out[1].startsWith(QLatin1String("bankroll 1% ")));
    EXPECT_TRUE(run.out[2].startsWith(QLatin1String("bankroll 5% ")));
    EXPECT_TRUE(run.out[3].startsWith(QLatin1String("bankroll 50% ")));
    const double ruin = LastNumber(run.out[0]);
    EXPECT_GT(ruin, 0.0);
    EXPECT_LT(ruin, 1.0);
    EXPECT_GE(LastNumber(run.out[1]), LastNumber(run.out[2]));
    EXPECT_GT(LastNumber(run.out[2]), LastNumber(run.out[3]));
}

// Every game by id and name, with the figures `return` prints (checked on one game: each costs a
// full return).
TEST(GamesCommand, ListsEveryGameWithItsReturnAndDeviation)
{
    const CommandRun games = Analyze(QStringLiteral("games"));
    ASSERT_EQ(games.status, 0);
    ASSERT_EQ(games.out.size(), static_cast<qsizetype>(AllGameTypes().size()));
    for (GameType type : AllGameTypes()) {
        // type.index() is used as the line position, so the listing must follow the order of
        // AllGameTypes.
        const QString line = games.out.at(static_cast<qsizetype>(type.index()));
        EXPECT_TRUE(line.startsWith(GameTypeId(type) + QStringLiteral("  ") + GameTitle(type) + QStringLiteral("  return ")))
            << line.toStdString();
    }
    // Only jb96 is compared with `return`: its return field must appear inside its games line, and
    // its sd field must end that line.
    const CommandRun single = Analyze(QStringLiteral("return jb96"));
    const QString jacks = games.out.filter(QStringLiteral("jb96  ")).value(0);
    EXPECT_TRUE(jacks.contains(QStringLiteral("  ") + single.out.filter(QStringLiteral("return ")).value(0)));
    EXPECT_TRUE(jacks.endsWith(QStringLiteral("  ") + single.out.filter(QStringLiteral("sd ")).value(0)));
}

// Each parameter is a whole command line. Any refusal must print exactly one line on stderr,
// nothing on stdout, and return 2.
class BadInputTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BadInputTest, GivesOneLineAndStatusTwo)
{
    const CommandRun run = Analyze(QString::fromLatin1(GetParam()));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.size(), 1) << run.err.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

// The list covers unknown ids, wrong card counts, unreadable or repeated cards, coin counts of 0
// and 6, pay lists that are too short, too long, negative or not numeric, options missing their
// value, extra arguments, and ruin arguments that are missing, not numbers or out of range.
INSTANTIATE_TEST_SUITE_P(
    Commands, BadInputTest,
    ::testing::Values("holds xx Ah Kh Qh Jh 2c", "return xx", "holds jb96 Ah Kh Qh Jh", "holds jb96 Ah Kh Qh Jh 1x",
                      "holds jb96 Ah Kh Qh Jh Ah", "holds dw Jk Kh Qh Jh 2c", "holds jb96 Ah Kh Qh Jh 2c --coins 0",
                      "holds jb96 Ah Kh Qh Jh 2c --coins 6", "return jb85 --coins x", "return jb85 --coins",
                      "return jb85 --detail",
                      "holds jb96 Ah Kh Qh Jh 2c --pays 250,50,25,9,6,4,3,2",
                      "holds jb96 Ah Kh Qh Jh 2c --pays 250,50,25,9,6,4,3,2,1,1",
                      "holds jb96 Ah Kh Qh Jh 2c --pays 250,50,25,9,6,4,3,2,-1",
                      "return jp --pays 400,200,100,50,20,7,5,3,2,1,x", "return jb96 extra", "games extra", "strategy xx",
                      "strategy jb96 --tier master", "strategy jb96 --tier", "strategy jb96 --hold Ah Kh Qh Jh",
                      "strategy jb96 --hold Ah Kh Qh Jh 1x", "strategy dw --tier expert --hold Jk Kh Qh Jh 2c",
                      "strategy jb96 --pays 250,50,25", "strategy jb96 extra", "ruin xx 100 10",
                      "ruin jb96 4 10", "ruin jb96 3 10 --coins 4", "ruin jb96 ten 10", "ruin jb96 100 0",
                      "ruin jb96 100 100001", "ruin jb96 100", "ruin jb96 100 10 --coins 6"));

}  // namespace
}  // namespace qn::test
