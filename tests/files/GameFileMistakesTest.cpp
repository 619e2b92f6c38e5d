// The trainer's mistakes ride after the score lines: they survive saving and reopening, newest
// first and at most the newest thousand; a damaged mistake line is skipped, never the game.

#include "GameFileFixture.h"

#include "files/GameFile.h"
#include "files/GameFileMistakes.h"
#include "files/GameFileRecord.h"
#include "rules/Cards.h"
#include "rules/GameVariants.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

TrainerMistake MistakeIn(const char* gameId, std::initializer_list<int16_t> deal, unsigned held, unsigned best,
                         double cost, int coins = 5)
{
    TrainerMistake m;
    m.type = GameTypeWithId(QString::fromLatin1(gameId));
    m.coins = coins;
    std::copy(deal.begin(), deal.end(), m.deal.begin());
    m.held = held;
    m.best = best;
    m.cost = cost;
    return m;
}

const TrainerMistake kJacksMistake = MistakeIn("jb96", {1, 13, 12, 11, 30}, 0b00001, 0b01111, 12.5);
const TrainerMistake kJokerMistake = MistakeIn("jp", {0, 14, 2, 40, 51}, 0b11110, 0b00001, 0.031250, 3);

TEST_F(GameFileTest, MistakesSurviveSavingAndReopeningNewestFirst)
{
    StartedGame saved;
    saved.game.trainer.mistakes = {kJokerMistake, kJacksMistake};
    const QString path = PathOf(QStringLiteral("mistakes.qn2"));
    ASSERT_TRUE(OpenOrSaveFile(saved.game, path, kWriteGameFile));
    const QStringList lines = FileLines(ReadWholeFile(path));
    ASSERT_EQ(lines.size(), 47);
    EXPECT_EQ(lines.mid(0, 45), FreshGameLines());
    EXPECT_EQ(lines.at(45), QStringLiteral("Mistake=jp;3;0,14,2,40,51;30;1;0.031250"));

    StartedGame opened;
    EXPECT_TRUE(IsValidGameFile(opened.game.table, path));
    ASSERT_TRUE(OpenOrSaveFile(opened.game, path, kReadGameFile));
    EXPECT_EQ(opened.game.trainer.mistakes, saved.game.trainer.mistakes);
    // Saved again, the file is the same to the byte.
    const QString again = PathOf(QStringLiteral("again.qn2"));
    ASSERT_TRUE(OpenOrSaveFile(opened.game, again, kWriteGameFile));
    EXPECT_EQ(ReadWholeFile(again), ReadWholeFile(path));
}

// A saved pay table's id holds its name, which may hold blanks, commas, semicolons, even what
// looks like the rest of a mistake line, and names may differ by letter case alone.
TEST_F(GameFileTest, MistakesOnASavedPayTableSurviveWhateverItsName)
{
    const GameType jacks = GameTypeWithId(u"jb85");
    for (const QString& name : {QStringLiteral("My 9/5 Jacks"), QStringLiteral("Mine"), QStringLiteral("MINE"),
                                QStringLiteral("Semi;colon, comma; 5;1"), QStringLiteral("a;5;1,2,3,4,5;1;2;3.000000"),
                                QString::fromUtf8("\u00c9t\u00e9 \u00e0 Z\u00fcrich (8/5)"), QStringLiteral("=")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(SavedNameProblem(name).isEmpty());
        const GameType table = RegisterSavedPayTable({name, jacks, PayTableFor(jacks)});
        TrainerMistake mistake = kJacksMistake;
        mistake.type = table;
        StartedGame saved;
        saved.game.trainer.mistakes = {mistake, kJokerMistake};
        const QStringList lines = LinesWritten(saved.game);
        EXPECT_EQ(lines.at(45), QStringLiteral("Mistake=table:") + name + QStringLiteral(";5;1,13,12,11,30;1;15;12.500000"));

        StartedGame opened;
        ASSERT_TRUE(ReadLines(opened, lines));
        EXPECT_EQ(opened.game.trainer.mistakes, saved.game.trainer.mistakes);
        EXPECT_EQ(LinesWritten(opened.game), lines);  // so the next save keeps them
    }
}

TEST_F(GameFileTest, OnlyTheNewestThousandMistakesAreKept)
{
    std::vector<TrainerMistake> log;
    for (int i = 1; i <= static_cast<int>(kMaxMistakes) + 5; ++i)
        RecordMistake(log, MistakeIn("jb85", {1, 2, 3, 4, 5}, 0, 1, i));
    ASSERT_EQ(log.size(), kMaxMistakes);
    EXPECT_EQ(log.front().cost, kMaxMistakes + 5);
    EXPECT_EQ(log.back().cost, 6);

    StartedGame t;
    t.game.trainer.mistakes = log;
    QStringList lines = LinesWritten(t.game);
    EXPECT_EQ(lines.size(), 45 + static_cast<qsizetype>(kMaxMistakes));
    lines << MistakeLinesOf({MistakeIn("jb85", {1, 2, 3, 4, 5}, 0, 1, 1)});  // one too many
    StartedGame opened;
    ASSERT_TRUE(ReadLines(opened, lines));
    EXPECT_EQ(opened.game.trainer.mistakes, log);
}

TEST_F(GameFileTest, ADamagedMistakeLineIsSkippedNeverTheGame)
{
    const QString good = MistakeLinesOf({kJacksMistake}).front();
    const char* damaged[] = {
        "Mistake=jb96;5;1,13,12,11;1;15;12.500000",        // four cards
        "Mistake=xx99;5;1,13,12,11,30;1;15;12.500000",     // no such game
        "Mistake=jb96;6;1,13,12,11,30;1;15;12.500000",     // six coins
        "Mistake=jb96;5;1,13,12,11,11;1;15;12.500000",     // a card twice
        "Mistake=jb96;5;0,13,12,11,30;1;15;12.500000",     // the Joker outside Joker Poker
        "Mistake=jb96;5;1,13,12,11,60;1;15;12.500000",     // no such card
        "Mistake=jb96;5;1,13,12,11,30;32;15;12.500000",    // a sixth position
        "Mistake=jb96;5;1,13,12,11,30;15;15;12.500000",    // the best hold is no mistake
        "Mistake=jb96;5;1,13,12,11,30;1;15;-1.000000",     // a negative cost
        "Mistake=jb96;5;1,13,12,11,30;1;15",               // cut short
        "Mistake=jb96;5;1,13,12,11,30;1;15;12.500000;7",   // too long
        "",
        "garbage \xff",
    };
    StartedGame t;
    for (const char* line : damaged) {
        QStringList lines = FreshGameLines();
        lines << good << QString::fromLatin1(line) << good;
        t.game.trainer.mistakes.clear();
        EXPECT_TRUE(IsValidGameFile(t.game.table, WriteLines(lines))) << line;
        ASSERT_TRUE(ReadLines(t, lines)) << line;
        EXPECT_EQ(t.game.trainer.mistakes, (std::vector<TrainerMistake>{kJacksMistake, kJacksMistake})) << line;
    }
}

}  // namespace
}  // namespace qn::test
