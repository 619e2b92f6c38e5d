// A game file keeps the hands of its round: a file opened on a table at another count plays at the
// file's count, so coins bet before saving pay for the hands they were bet on; a file at one hand
// is what it always was, and a file without the count plays one hand.

#include "GameFileFixture.h"

#include "app/OptionsMenu.h"
#include "files/GameFile.h"
#include "files/GameFileMistakes.h"
#include "files/GameFileRecord.h"
#include "play/Betting.h"
#include "play/HandCycle.h"
#include "rules/Cards.h"
#include "rules/GameError.h"
#include "rules/ReadCards.h"
#include "support/TablePlay.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

TEST_F(GameFileTest, TheHandsOfARoundSurviveSavingAndReopening)
{
    for (const int hands : kHandCounts) {
        SCOPED_TRACE(hands);
        StartedGame saved;
        ChooseHands(saved.game, hands);
        const QStringList lines = LinesWritten(saved.game);
        if (hands == 1) {
            EXPECT_EQ(lines, FreshGameLines());
        } else {
            ASSERT_EQ(lines.size(), 46);
            EXPECT_EQ(lines.mid(0, 45), FreshGameLines());
            EXPECT_EQ(lines.at(45), QStringLiteral("Hands=%1").arg(hands));
        }
        EXPECT_TRUE(IsValidGameFileLines(lines));

        StartedGame opened;
        ChooseHands(opened.game, hands == 100 ? 3 : 100);
        ASSERT_TRUE(ReadLines(opened, lines));
        EXPECT_EQ(opened.state.round.iHandsPerRound, hands);
        for (std::size_t i = 0; i < kHandCounts.size(); ++i)
            EXPECT_EQ(opened.game.menus.mnuHands(static_cast<int>(i) + 1).checked, kHandCounts[i] == hands);
        EXPECT_EQ(opened.game.menus.OptionsMenu_DoubleUp.enabled, hands == 1);
        EXPECT_EQ(opened.table.extraHands.size(), static_cast<std::size_t>(hands - 1));
        EXPECT_EQ(LinesWritten(opened.game), lines);
        EXPECT_TRUE(opened.host.messages.empty());
    }
}

TEST_F(GameFileTest, TheHandsLineComesBeforeTheMistakesWhichStillRead)
{
    StartedGame saved;
    ChooseHands(saved.game, 10);
    TrainerMistake mistake;
    mistake.type = GameTypeWithId(u"jb85");
    mistake.deal = {1, 13, 12, 11, 30};
    mistake.held = 0b00001;
    mistake.best = 0b01111;
    mistake.cost = 2.5;
    saved.game.trainer.mistakes = {mistake};
    const QStringList lines = LinesWritten(saved.game);
    ASSERT_EQ(lines.size(), 47);
    EXPECT_EQ(lines.at(45), QStringLiteral("Hands=10"));
    // A reader that knows no hands line passes it by as a line that is no mistake.
    EXPECT_EQ(ParseMistakeLines(lines), saved.game.trainer.mistakes);

    StartedGame opened;
    ASSERT_TRUE(ReadLines(opened, lines));
    EXPECT_EQ(opened.state.round.iHandsPerRound, 10);
    EXPECT_EQ(opened.game.trainer.mistakes, saved.game.trainer.mistakes);
}

TEST_F(GameFileTest, AHandsLineOfNoOfferedCountRefusesTheFile)
{
    struct Case {
        const char* line;
        int error;
    };
    for (const Case& c : {Case{"Hands=7", err::Overflow}, Case{"Hands=0", err::Overflow},
                          Case{"Hands=200", err::Overflow}, Case{"Hands=x", err::TypeMismatch},
                          Case{"Hands=", err::TypeMismatch}, Case{"Hands=-10", err::TypeMismatch},
                          Case{"Hands=1000", err::TypeMismatch}}) {
        SCOPED_TRACE(c.line);
        const QStringList lines = FreshGameLines() << QString::fromLatin1(c.line);
        ExpectFileRefused(lines, c.error);
    }
}

// Coins bet (and a hand dealt, perhaps) at one count of hands, saved, and opened on a table at
// another: the round plays the hands the coins were paid for.
TEST_F(GameFileTest, CoinsBetBeforeSavingPayForTheFilesHands)
{
    struct Case {
        int savedHands;
        int openedHands;
        bool dealt;  // saved with the cards dealt and held, waiting for the draw
    };
    for (const Case& c : {Case{1, 100, false}, Case{100, 1, false}, Case{10, 1, true}, Case{1, 50, true}}) {
        SCOPED_TRACE(testing::Message() << c.savedHands << " hands saved, " << c.openedHands << " opened, dealt "
                                        << c.dealt);
        PlayTable saved("jb85", 1000);
        saved.game.menus.OptionsMenu_DoubleUp.checked = false;  // the win is paid at the draw
        ChooseHands(saved.game, c.savedHands);
        BetOne(saved.game);
        BetOne(saved.game);
        if (c.dealt) {
            saved.QueueCards(QStringLiteral("9h 9d 9c 9s 2h"));
            DealOrDraw(saved.game);
            saved.HoldPositions({1, 2, 3, 4, 5});
        }
        const int64_t charged = 2 * c.savedHands;
        ASSERT_EQ(saved.state.vPoints, 1000 - charged);
        const QString path = PathOf(QStringLiteral("bet.qn2"));
        ASSERT_TRUE(OpenOrSaveFile(saved.game, path, kWriteGameFile));

        PlayTable opened("jb85", 1000);
        ChooseHands(opened.game, c.openedHands);
        ASSERT_TRUE(OpenOrSaveFile(opened.game, path, kReadGameFile));
        EXPECT_EQ(opened.state.round.iHandsPerRound, c.savedHands);
        ASSERT_EQ(opened.table.extraHands.size(), static_cast<std::size_t>(c.savedHands - 1));
        if (c.dealt && c.savedHands > 1) {
            // Before the draw every other hand shows the held cards.
            EXPECT_EQ(opened.table.extraHands.back().cards[0], CardPicture(*ParseCard(QStringLiteral("9h")), kRedDeck, 0));
        } else if (!c.dealt) {
            opened.QueueCards(QStringLiteral("2h 5d 8c Js 3h"));
            DealOrDraw(opened.game);
            opened.HoldPositions({1, 2, 3, 4, 5});
        }
        DealOrDraw(opened.game);

        // Four nines pay 25 a coin on every hand; the other deal pays nothing.
        const int64_t won = c.dealt ? 2 * 25 * c.savedHands : 0;
        EXPECT_EQ(opened.state.vHandsPlayed, c.savedHands);
        EXPECT_EQ(opened.state.vAmtPlayed, charged);
        EXPECT_EQ(opened.state.round.vAmtPaid, won);
        EXPECT_EQ(opened.state.vPoints, 1000 - charged + won);
        EXPECT_EQ(opened.state.round.iGameState, kNoHandInProgress);
        EXPECT_TRUE(opened.host.messages.empty());
    }
}

}  // namespace
}  // namespace qn::test
