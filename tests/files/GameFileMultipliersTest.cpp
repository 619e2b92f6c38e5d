// A game file keeps what each line's multiplier carries into its next hand: written after the
// hands line only while the round plays with multipliers, read back whole; a file without it
// carries none, and a line that is no list of one multiplier a hand refuses the file.

#include "GameFileFixture.h"

#include "app/OptionsMenu.h"
#include "files/GameFile.h"
#include "files/GameFileMistakes.h"
#include "files/GameFileRecord.h"
#include "play/Betting.h"
#include "rules/GameError.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Three lines with multipliers, carrying 12, 2 and 3 into the next hand.
void CarryMultipliers(StartedGame& t)
{
    ChooseHands(t.game, 3);
    ToggleMultipliers(t.game);
    t.state.round.lineMultipliers = {12, 2, 3};
}

TEST_F(GameFileTest, TheLinesMultipliersSurviveSavingAndReopening)
{
    StartedGame saved;
    CarryMultipliers(saved);
    const QStringList lines = LinesWritten(saved.game);
    ASSERT_EQ(lines.size(), 47);
    EXPECT_EQ(lines.mid(0, 45), FreshGameLines());
    EXPECT_EQ(lines.at(45), QStringLiteral("Hands=3"));
    EXPECT_EQ(lines.at(46), QStringLiteral("Multipliers=12,2,3"));
    EXPECT_TRUE(IsValidGameFileLines(lines));
    // A reader that knows no multipliers line passes it by as a line that is no mistake.
    EXPECT_TRUE(ParseMistakeLines(lines).empty());

    StartedGame opened;
    ChooseHands(opened.game, 10);
    ASSERT_TRUE(ReadLines(opened, lines));
    EXPECT_TRUE(opened.state.round.bMultipliers);
    EXPECT_TRUE(opened.game.menus.OptionsMenu_Multipliers.checked);
    EXPECT_EQ(opened.state.round.lineMultipliers, (std::vector<int16_t>{12, 2, 3}));
    EXPECT_EQ(opened.table.playerMultipliers, (LineMultiplierBadge{12, 0}));
    EXPECT_EQ(LinesWritten(opened.game), lines);
}

TEST_F(GameFileTest, OnlyAGameWithMultipliersInPlayWritesTheLine)
{
    // Checked but unavailable at one hand: the file is what it always was.
    StartedGame one;
    ToggleMultipliers(one.game);
    ASSERT_TRUE(one.state.round.bMultipliers);
    EXPECT_EQ(LinesWritten(one.game), FreshGameLines());

    // A file without the line carries none, whatever the table carried before.
    StartedGame older;
    CarryMultipliers(older);
    ASSERT_TRUE(ReadLines(older, FreshGameLines() << QStringLiteral("Hands=3")));
    EXPECT_EQ(LineMultiplier(older.state.round, 0), 1);
    const QStringList again = LinesWritten(older.game);
    ASSERT_EQ(again.size(), 47);
    EXPECT_EQ(again.at(46), QStringLiteral("Multipliers=1,1,1"));
}

// Coins bet at the plain price in a file without the line: that round plays without multipliers,
// whatever the player's check said before opening it.
TEST_F(GameFileTest, CoinsBetWithoutMultipliersKeepTheirPlainPrice)
{
    StartedGame saved;
    ChooseHands(saved.game, 3);
    saved.state.vPoints = 100;
    BetOne(saved.game);
    ASSERT_EQ(saved.state.round.iCoinsBet, 1);
    const QStringList lines = LinesWritten(saved.game);

    StartedGame opened;
    CarryMultipliers(opened);
    ASSERT_TRUE(MultipliersInPlay(opened.state.round));
    ASSERT_TRUE(ReadLines(opened, lines));
    EXPECT_FALSE(MultipliersInPlay(opened.state.round));
    EXPECT_EQ(CoinCost(opened.state.round), 3);
}

TEST_F(GameFileTest, AMultipliersLineThatIsNoListOfOneAHandRefusesTheFile)
{
    struct Case {
        const char* line;
        int error;
    };
    for (const Case& c : {Case{"Multipliers=2,2", err::Overflow}, Case{"Multipliers=2,2,2,2", err::Overflow},
                          Case{"Multipliers=0,1,1", err::Overflow}, Case{"Multipliers=256,1,1", err::Overflow},
                          Case{"Multipliers=x", err::TypeMismatch}, Case{"Multipliers=", err::TypeMismatch},
                          Case{"Multipliers=1,,1", err::TypeMismatch}, Case{"Multipliers=-1,1,1", err::TypeMismatch}}) {
        SCOPED_TRACE(c.line);
        const QStringList lines = FreshGameLines() << QStringLiteral("Hands=3") << QString::fromLatin1(c.line);
        ExpectFileRefused(lines, c.error);
    }
}

}  // namespace
}  // namespace qn::test
