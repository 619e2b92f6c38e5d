// Reading takes its steps in a fixed order: buttons, meters and holds first, then the options,
// then the game switch (which clears the table when the game differs), credits and cards.

#include "GameFileFixture.h"

#include "play/Round.h"

#include "app/OptionsMenu.h"
#include "app/TrainerAdvisor.h"
#include "files/GameFile.h"
#include "play/PlayerInput.h"
#include "play/SetGame.h"
#include "rules/GameVariants.h"
#include "table/GameMenus.h"
#include "table/MenuStates.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>
#include <limits>

namespace qn::test {
namespace {

TEST_F(GameFileTest, TheFilesGameIsInstalledFirstAndTheTableShowsTheFile)
{
    const QString path = WriteLines(kJokerPokerLines);
    const QString inHand = WriteLines(WithLine(kJokerPokerLines, 10, "1"), QStringLiteral("hand.qn2"));
    // From another game and from the same one, between hands and during a hand: the file's game,
    // meters and holds, and no question.
    for (const char* tableGame : {"jb85", "jp"}) {
        for (const QString& file : {path, inHand}) {
            SCOPED_TRACE(testing::Message() << tableGame << " " << file.toStdString());
            StartedGame t;
            ChooseGame(t.game, GameTypeWithId(QString::fromLatin1(tableGame)));
            ASSERT_TRUE(OpenOrSaveFile(t.game, file, kReadGameFile));
            EXPECT_TRUE(t.host.messages.empty());
            EXPECT_EQ(CurrentGameType(t.game.state.round), GameTypeWithId(u"jp"));
            EXPECT_TRUE(GameMenuItem(t.game.menus, GameTypeWithId(u"jp")).checked);
            EXPECT_FALSE(GameMenuItem(t.game.menus, GameTypeWithId(u"jb85")).checked);
            EXPECT_EQ(t.table.GridLabel.picture, 5000);
            EXPECT_EQ(PaidShown(t.table), QStringLiteral("0040"));
            EXPECT_EQ(t.state.round.vAmtPaid, 40);  // what the meter shows, a save writes again
            EXPECT_EQ(t.table.Coins.picture, pic::DigitZero + 3);
            EXPECT_EQ(Pictures(t.table.Hold), (QList<int>{6103, 6102, 6103, 6102, 6102}));
            EXPECT_EQ(Pictures(t.table.HandPos), (QList<int>{253, 214, 227, 240, 252}));
            EXPECT_EQ(t.state.round.iGameState, file == inHand ? kDrawPending : kNoHandInProgress);
            EXPECT_FALSE(t.state.bChange);
        }
    }
}

TEST_F(GameFileTest, AHandWithARepeatedCardIsRefused)
{
    StartedGame t;
    const QString before = Snapshot(t.game);
    EXPECT_FALSE(ReadLines(t, WithLine(FreshGameLines(), 6, "CurrHand=7,20,7,33,46")));
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("Open or Save Game"));
    EXPECT_EQ(Snapshot(t.game), before);
}

TEST_F(GameFileTest, TextThatIsNoNumberReadsAsItsLeadingNumber)
{
    StartedGame t;
    QStringList lines = FreshGameLines();
    lines[7] = QStringLiteral("12abc");
    lines[8] = QStringLiteral("abc");
    lines[21] = QStringLiteral("1e300");
    lines[22] = QStringLiteral(" 4 5");
    lines[23] = QStringLiteral("-1e300");
    ASSERT_TRUE(IsValidGameFileText(FileText(lines)));
    ASSERT_TRUE(ReadLines(t, lines));
    EXPECT_EQ(t.state.vAmtPlayed, 12);
    EXPECT_EQ(t.state.vAmtAdded, 0);
    EXPECT_EQ(t.state.vHandsPlayed, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(t.state.vHandsWon, 45);
    EXPECT_EQ(t.state.vAmtWon, std::numeric_limits<int64_t>::min());
    EXPECT_TRUE(t.host.messages.empty());
}

TEST_F(GameFileTest, CreditsAreNotCapped)
{
    StartedGame t;
    ASSERT_TRUE(ReadLines(t, WithLine(FreshGameLines(), 7, "CurScore=12000")));
    EXPECT_EQ(t.state.vPoints, 12000);
    EXPECT_EQ(CreditsShown(t.table), QStringLiteral("12000"));
}

TEST_F(GameFileTest, DefaultCreditsRoundAndSmallOnesBecomeEighty)
{
    struct Case {
        const char* line;
        int16_t points;
    };
    for (const Case& c : {Case{"DefPoint=40", 40}, Case{"DefPoint=4.6", 5}, Case{"DefPoint=4.4", 80},
                          Case{"DefPoint=2.5", 80}, Case{"DefPoint=-100", 80}, Case{"DefPoint=", 80},
                          Case{"DefPoint=1000", 1000}}) {
        StartedGame t;
        ASSERT_TRUE(ReadLines(t, WithLine(FreshGameLines(), 5, QString::fromLatin1(c.line)))) << c.line;
        EXPECT_EQ(t.state.iDefaultPoints, c.points) << c.line;
    }
}

TEST_F(GameFileTest, AJokerInAFileOfNoKnownGameIsReplacedAndPlayGoesOn)
{
    StartedGame t;  // plays Jacks or Better 8/5
    t.game.trainer.advisor = StrategyHoldAdvisor();
    t.host.QueueCard(28);  // the Two of Clubs replaces the Joker
    // A game this program does not know keeps the table's game.
    const QStringList lines = WithLine(WithLine(kJokerPokerLines, 10, "1"), 1, "GamePlay=SomeOtherGame");
    ASSERT_TRUE(OpenOrSaveFile(t.game, WriteLines(lines), kReadGameFile));
    ASSERT_TRUE(GameMenuItem(t.game.menus, GameTypeWithId(u"jb85")).checked);
    EXPECT_EQ(QList<int16_t>(t.state.round.iHand.begin(), t.state.round.iHand.end()), (QList<int16_t>{28, 14, 27, 40, 52}));
    EXPECT_EQ(Pictures(t.table.HandPos), (QList<int>{228, 214, 227, 240, 252}));

    TypeCharacter(t.game, u'h');  // the three Aces
    EXPECT_EQ(QList<bool>(t.state.round.bHeld.begin(), t.state.round.bHeld.end()), (QList<bool>{false, true, true, true, false}));
    t.host.QueueCards({3, 4});
    TypeCharacter(t.game, u'd');
    EXPECT_EQ(t.state.round.iGameState, kNoHandInProgress);
    EXPECT_EQ(t.state.vHandsPlayed, 1002);
    EXPECT_EQ(t.state.vPoints, 12345 + 3 * 3);
}

TEST_F(GameFileTest, ThePaidMeterShowsTheWonLine)
{
    struct Case {
        const char* line;
        const char* meter;
    };
    for (const Case& c : {Case{"Won 40", "0040"}, Case{"won 40", "0040"}, Case{"WON 9999.9", "9999"},
                          Case{"Wonder", "0000"}, Case{"Won", "0000"}, Case{"Paid 40", "0000"},
                          Case{"Won 12ab", "0012"}}) {
        StartedGame t;
        ASSERT_TRUE(ReadLines(t, WithLine(FreshGameLines(), 15, QString::fromLatin1(c.line)))) << c.line;
        EXPECT_EQ(PaidShown(t.table), QString::fromLatin1(c.meter)) << c.line;
        EXPECT_EQ(t.state.round.vAmtPaid, QString::fromLatin1(c.meter).toLongLong()) << c.line;
    }
}

TEST_F(GameFileTest, HeldLinesReadTrueOrHeldInAnyCase)
{
    QStringList lines = FreshGameLines();
    const char* held[] = {"held", "TRUE", "tRuE", "-1", "Yes"};
    for (int i = 0; i < 5; ++i)
        lines[24 + i] = QString::fromLatin1(held[i]);
    StartedGame t;
    ASSERT_TRUE(ReadLines(t, lines));
    EXPECT_EQ(Pictures(t.table.Hold), (QList<int>{6103, 6103, 6103, 6102, 6102}));
    EXPECT_TRUE(t.state.round.bHeld(3));
    EXPECT_FALSE(t.state.round.bHeld(4));
}

TEST_F(GameFileTest, ButtonsTakeTheirStateAndPicture)
{
    struct Case {
        const char* dealEnabled;
        const char* dealLine;
        int dealPicture;
        const char* otherEnabled;  // Bet 1 and Play Max
        int bet1Picture;
        int maxBetPicture;
    };
    for (const Case& c : {Case{"True", "Deal", 6012, "True", 6006, 6009}, Case{"False", "Deal", 6011, "0", 6005, 6008},
                          Case{"true", "Draw", 6015, "-1", 6006, 6009}, Case{"0", "deal", 6014, "false", 6005, 6008}}) {
        QStringList lines = FreshGameLines();
        lines[10] = QString::fromLatin1(c.dealEnabled);
        lines[11] = QString::fromLatin1(c.dealLine);
        lines[13] = lines[15] = QString::fromLatin1(c.otherEnabled);
        StartedGame t;
        ASSERT_TRUE(ReadLines(t, lines));
        EXPECT_EQ(t.table.Deal.picture, c.dealPicture) << c.dealLine;
        EXPECT_EQ(t.table.Deal.enabled, c.dealPicture == 6012 || c.dealPicture == 6015);
        EXPECT_EQ(t.table.Bet1.picture, c.bet1Picture);
        EXPECT_EQ(t.table.MaxBet.picture, c.maxBetPicture);
        EXPECT_EQ(t.table.Bet1.enabled, c.bet1Picture == 6006);
        EXPECT_EQ(t.table.MaxBet.enabled, c.bet1Picture == 6006);
    }
}

TEST_F(GameFileTest, CardsShowByTheCardRuleOfTheFilesGame)
{
    QStringList lines = FreshGameLines();
    lines[0] = QStringLiteral("GamePlay=DeucesWild");
    lines[5] = QStringLiteral("CurrHand=2,15,1.4,3,52abc");  // the Joker is Joker Poker's alone
    StartedGame t;
    ASSERT_TRUE(ReadLines(t, lines));
    EXPECT_EQ(Pictures(t.table.HandPos), (QList<int>{302, 315, 101, 103, 152}));
    EXPECT_EQ(t.state.round.iHand(3), 1);
    EXPECT_EQ(t.state.round.iHand(5), 52);
}

TEST_F(GameFileTest, SoundFollowsTheFileOnlyWithAWaveDevice)
{
    struct Case {
        int devices;
        bool checkedBefore;
        const char* line;
        bool checkedAfter;
        bool soundAfter;
    };
    for (const Case& c : {Case{1, true, "SoundEff=False", false, false}, Case{1, false, "SoundEff=True", true, true},
                          Case{0, true, "SoundEff=False", true, false}, Case{0, false, "SoundEff=True", false, false}}) {
        StartedGame t;
        t.host.waveDevices = c.devices;
        t.game.menus.OptionsMenu_SoundEffects.checked = c.checkedBefore;
        t.state.bSoundEffects = true;
        ASSERT_TRUE(ReadLines(t, WithLine(FreshGameLines(), 4, QString::fromLatin1(c.line))));
        EXPECT_EQ(t.game.menus.OptionsMenu_SoundEffects.checked, c.checkedAfter) << c.devices << c.line;
        EXPECT_EQ(t.state.bSoundEffects, c.soundAfter) << c.devices << c.line;
    }
}

TEST_F(GameFileTest, DoubleUpAndDeckFollowTheFile)
{
    StartedGame t;
    QStringList lines = FreshGameLines();
    lines[1] = QStringLiteral("DoubleUp=False");
    lines[2] = QStringLiteral("WhatDeck=Blue");
    ASSERT_TRUE(ReadLines(t, lines));
    EXPECT_FALSE(t.game.menus.OptionsMenu_DoubleUp.checked);
    EXPECT_FALSE(t.state.bDoubleUp);
    EXPECT_TRUE(t.game.menus.OptionsMenu_SelectDeck_BlueDeck.checked);
    EXPECT_FALSE(t.game.menus.OptionsMenu_SelectDeck_RedDeck.checked);
    EXPECT_EQ(Pictures(t.table.HandPos), (QList<int>{200, 200, 200, 200, 200}));

    lines[1] = QStringLiteral("DoubleUp=True");
    lines[2] = QStringLiteral("WhatDeck=Red");
    ASSERT_TRUE(ReadLines(t, lines));
    EXPECT_TRUE(t.game.menus.OptionsMenu_DoubleUp.checked);
    EXPECT_TRUE(t.state.bDoubleUp);
    EXPECT_EQ(t.state.iDeckBase, 100);
    EXPECT_TRUE(t.game.menus.OptionsMenu_SelectDeck_RedDeck.checked);
    EXPECT_FALSE(t.game.menus.OptionsMenu_SelectDeck_BlueDeck.checked);
}

TEST_F(GameFileTest, ReadingEndsADoubleUpOnTheTable)
{
    StartedGame t;
    t.state.bDoubleUpOffer = true;
    t.state.bDoubleUpPlay = true;
    t.table.imgDoubleUp.visible = true;
    EnableDoubleUpMenus(t.game.menus, false);
    ASSERT_TRUE(ReadLines(t, FreshGameLines()));
    EXPECT_FALSE(t.state.bDoubleUpOffer);
    EXPECT_FALSE(t.state.bDoubleUpPlay);
    EXPECT_FALSE(t.table.imgDoubleUp.visible);
    for (const MenuItem* item : {&GameMenuItem(t.game.menus, GameTypeWithId(u"dw")), &t.game.menus.OptionsMenu_SelectDeck,
                                 &t.game.menus.AddCreditsMenu, &t.game.menus.GameMenu_SaveGameAs})
        EXPECT_TRUE(item->enabled) << item->caption.toStdString();
}

}  // namespace
}  // namespace qn::test
