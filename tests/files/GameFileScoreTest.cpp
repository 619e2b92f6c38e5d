// The strategy score rides after line 42: a file without it reads as zero, a bad score line
// refuses the whole file in the validator and the reader alike, and New Game starts from zero.

#include "GameFileFixture.h"

#include "app/PrepareMainWindow.h"
#include "files/GameFile.h"
#include "files/GameFileRecord.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

// A nonzero score set before each read, so a read that resets the score or refuses the file is
// visible.
const StrategyScore kEarlierScore{7, 2, 3.5};

// Joins the 42 layout lines of a fresh game with three given score lines, so each case can spoil
// one score line while the rest stay valid.
QStringList ScoredLines(const QString& decisions, const QString& mistakes, const QString& cost)
{
    QStringList lines = FreshGameLines().mid(0, 42);
    lines << decisions << mistakes << cost;
    return lines;
}

TEST_F(GameFileTest, TheScoreLinesFollowTheFortyTwoLinesOfTheLayout)
{
    StartedGame t;
    t.game.trainer.score = StrategyScore{1234, 56, 78.126};
    const QStringList lines = LinesWritten(t.game);
    ASSERT_EQ(lines.size(), 45);
    EXPECT_EQ(lines.mid(0, 42), FreshGameLines().mid(0, 42));
    // Decisions and Mistakes are written as whole numbers and the cost with two decimals, so
    // 78.126 becomes 78.13.
    EXPECT_EQ(lines.mid(42), (QStringList{"Decisions=1234", "Mistakes=56", "MistakeCost=78.13"}));
}

TEST_F(GameFileTest, AFileWithoutTheScoreReadsAsZero)
{
    const QStringList full = FreshGameLines();
    // None of these files has score lines: 42 lines, the 29 lines of version 1, or 42 lines with
    // empty lines after them. Each must replace the earlier 7, 2, 3.5 with zero.
    const std::pair<const char*, QStringList> cases[] = {
        {"42 lines", full.mid(0, 42)},
        {"version 1", full.mid(0, 29)},
        {"empty lines after 42", full.mid(0, 42) << QString() << QString()},
    };
    for (const auto& [name, lines] : cases) {
        StartedGame t;
        t.game.trainer.score = kEarlierScore;
        const QString path = WriteLines(lines);
        EXPECT_TRUE(IsValidGameFile(t.game.table, path)) << name;
        ASSERT_TRUE(OpenOrSaveFile(t.game, path, 1)) << name;
        EXPECT_EQ(t.game.trainer.score, StrategyScore{}) << name;
    }
}

TEST_F(GameFileTest, ABadScoreLineRefusesTheWholeFile)
{
    const QString d = QStringLiteral("Decisions=10");
    const QString m = QStringLiteral("Mistakes=4");
    const QString c = QStringLiteral("MistakeCost=2.50");
    // Each case spoils one score line. They include a value that is no number, a minus sign, an
    // empty value, 11 mistakes out of 10 decisions, a misspelt key, a space after the equals sign,
    // a decimal comma, a negative cost, and a missing cost line that leaves 44 lines.
    const std::pair<const char*, QStringList> cases[] = {
        {"Mistakes=x", ScoredLines(d, "Mistakes=x", c)},
        {"Mistakes=-1", ScoredLines(d, "Mistakes=-1", c)},
        {"Mistakes=", ScoredLines(d, "Mistakes=", c)},
        {"more mistakes than decisions", ScoredLines(d, "Mistakes=11", c)},
        {"key misspelt", ScoredLines(d, "Mistake=4", c)},
        {"Decisions= 10", ScoredLines("Decisions= 10", m, c)},
        {"cost with a comma", ScoredLines(d, m, "MistakeCost=2,50")},
        {"cost negative", ScoredLines(d, m, "MistakeCost=-2.50")},
        {"cost line missing", ScoredLines(d, m, c).mid(0, 44)},
    };
    for (const auto& [name, lines] : cases) {
        StartedGame t;
        t.game.trainer.score = kEarlierScore;
        t.state.vPoints = 77;
        // Matching this snapshot after the refused read shows that nothing was taken from the
        // file, vPoints 77 included.
        const QString before = Snapshot(t.game);
        const QString path = WriteLines(lines);
        EXPECT_FALSE(IsValidGameFile(t.game.table, path)) << name;
        EXPECT_FALSE(ReadLines(t, lines)) << name;
        EXPECT_EQ(Snapshot(t.game), before) << name;
        EXPECT_EQ(t.game.trainer.score, kEarlierScore) << name;
    }
    // The same lines well formed pass both.
    StartedGame t;
    const QString path = WriteLines(ScoredLines(d, m, c));
    EXPECT_TRUE(IsValidGameFile(t.game.table, path));
    ASSERT_TRUE(OpenOrSaveFile(t.game, path, 1));
    EXPECT_EQ(t.game.trainer.score, (StrategyScore{10, 4, 2.5}));
}

TEST_F(GameFileTest, NewGameStartsTheScoreFromZero)
{
    StartedGame t;
    t.game.trainer.score = kEarlierScore;
    t.table.statusText = QStringLiteral("Best hold: none");
    // With bNewGame set, PrepareMainWindow resets the score to zero and clears the status text.
    t.state.bNewGame = true;
    PrepareMainWindow(t.game);
    EXPECT_EQ(t.game.trainer.score, StrategyScore{});
    EXPECT_TRUE(t.table.statusText.isEmpty());
}

}  // namespace
}  // namespace qn::test
