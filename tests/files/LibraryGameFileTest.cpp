// A game of the library saves and reopens as that game, with its split four-of-a-kind counts; a
// player's saved pay table is named in the file, and a file whose table is missing is refused by
// name. The four first games keep their files line for line (GameFileRoundTripTest).

#include "GameFileFixture.h"

#include "app/FileCommands.h"
#include "files/GameFile.h"
#include "files/GameFileRecord.h"
#include "play/SetGame.h"
#include "rules/GameVariants.h"
#include "table/GameMenus.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

TEST_F(GameFileTest, ALibraryGameKeepsItsGameAndSplitFourCounts)
{
    StartedGame written;
    const GameType ddb = GameTypeWithId(u"ddb96");
    ChooseGame(written.game, ddb);
    written.state.udtHandCount[FourAcesWithKicker] = 70000;  // past 16 bits
    written.state.udtHandCount[FourFivesToKings] = 7;
    written.state.udtHandCount[FullHouse] = 31;
    const QString path = PathOf(QStringLiteral("ddb.qn2"));
    ASSERT_TRUE(OpenOrSaveFile(written.game, path, kWriteGameFile));
    const QStringList lines = FileLines(ReadWholeFile(path));
    EXPECT_EQ(lines.at(0), QStringLiteral("GamePlay=DoubleDoubleBonus96"));
    EXPECT_EQ(lines.at(35), QStringLiteral("0,70000,0,0,0,7,0,0"));
    EXPECT_EQ(lines.at(36), QStringLiteral(" 31 "));

    StartedGame read;
    ASSERT_TRUE(IsValidGameFile(read.game.table, path));
    ASSERT_TRUE(OpenOrSaveFile(read.game, path, kReadGameFile));
    EXPECT_EQ(CheckedGameType(read.game.menus, StartUpGameOrder()), ddb);
    EXPECT_EQ(read.state.udtHandCount, written.state.udtHandCount);

    // A damaged count list refuses the file, as a damaged count always has.
    EXPECT_FALSE(IsValidGameFileLines(WithLine(lines, 36, QStringLiteral("0,2,0"))));
    EXPECT_FALSE(IsValidGameFileLines(WithLine(lines, 36, QStringLiteral("0,x,0,0,0,7,0,0"))));
}

TEST_F(GameFileTest, ASavedPayTableIsNamedAndAMissingOneRefusedByName)
{
    const GameType mine = RegisterSavedPayTable(
        {QStringLiteral("Round Trip 9/5"), GameTypeWithId(u"jb96"), HandTable{{250, 0, 0, 0, 0, 50, 25, 9, 5, 4, 3, 2, 1}}});
    StartedGame written;
    ChooseGame(written.game, mine);
    const QString path = PathOf(QStringLiteral("mine.qn2"));
    ASSERT_TRUE(OpenOrSaveFile(written.game, path, kWriteGameFile));
    EXPECT_EQ(FileLines(ReadWholeFile(path)).at(0), QStringLiteral("GamePlay=PayTable:Round Trip 9/5"));
    EXPECT_TRUE(MissingPayTableOf(path).isEmpty());

    StartedGame read;
    read.host.fileDialogAnswers.push_back(path);
    OpenGame(read.game);
    EXPECT_EQ(CheckedGameType(read.game.menus, StartUpGameOrder()), mine);
    EXPECT_TRUE(read.host.messages.empty());

    RemoveSavedPayTable(mine);
    EXPECT_EQ(MissingPayTableOf(path), QStringLiteral("Round Trip 9/5"));
    StartedGame refused;
    refused.host.fileDialogAnswers.push_back(path);
    OpenGame(refused.game);
    ASSERT_EQ(refused.host.messages.size(), 1u);
    EXPECT_TRUE(refused.host.messages[0].text.contains(QStringLiteral("\"Round Trip 9/5\"")));
    EXPECT_EQ(CheckedGameType(refused.game.menus, StartUpGameOrder()), GameTypeWithId(u"jb85"));
}

}  // namespace
}  // namespace qn::test
