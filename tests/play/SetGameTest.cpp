// SetGame installs each game's pay table, pictures and boxes and leaves a cleared table, without
// touching credits, statistics or the state of play.

#include "play/SetGame.h"
#include "rules/Cards.h"
#include "rules/GameError.h"
#include "rules/GameVariants.h"
#include "support/TestGame.h"
#include "table/GameLayout.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Each case is one game id with the grid picture and height, then the left and right label
// pictures and boxes that UseGame must leave; a right picture of 0 means the right label is
// expected hidden, with its box at {1, 1, 1, 1}.
struct LayoutCase {
    const char* id;
    int grid;
    int gridHeight;
    int left;
    Rect leftBox;
    int right;
    Rect rightBox;
};

TEST(SetGame, InstallsEachGamesPicturesAndBoxes)
{
    // The ids "JB85" and "Dw" are given in mixed case, so UseGame must accept them that way. Only
    // the grid height varies between cases; its x, y and width stay 54, 33 and 431.
    for (const LayoutCase& c : {
             LayoutCase{"JB85", 8500, 128, 2000, {161, 170, 220, 19}, 0, {1, 1, 1, 1}},
             LayoutCase{"jb96", 9600, 128, 2000, {161, 170, 220, 19}, 0, {1, 1, 1, 1}},
             LayoutCase{"Dw", 4000, 142, 4006, {30, 115, 16, 120}, 4007, {488, 135, 24, 84}},
             LayoutCase{"jp", 5000, 156, 5006, {28, 115, 18, 103}, 5007, {492, 115, 18, 103}},
         }) {
        TestGame t;
        // ASSERT_TRUE returns from the whole test, so a failed UseGame skips the remaining cases;
        // the streamed id names the case that failed.
        ASSERT_TRUE(UseGame(t.game, QString::fromLatin1(c.id))) << c.id;
        EXPECT_EQ(t.table.GridLabel.picture, c.grid);
        EXPECT_EQ(t.table.GridLabel.geometry, (Rect{54, 33, 431, c.gridHeight}));
        EXPECT_TRUE(t.table.GridLabel.visible);
        EXPECT_EQ(t.table.LabelLeft.picture, c.left);
        EXPECT_EQ(t.table.LabelLeft.geometry, c.leftBox);
        // Visibility of the right label follows from whether a right picture is expected, so both
        // Jacks tables expect it hidden.
        EXPECT_EQ(t.table.LabelRight.visible, c.right != 0);
        EXPECT_EQ(t.table.LabelRight.picture, c.right);
        EXPECT_EQ(t.table.LabelRight.geometry, c.rightBox);
    }
}

// The jb96 table must equal jb85's in every category except Full House and Flush, which it pays at
// 9 and 6 per coin.
TEST(SetGame, LoadsThePayPerCoin)
{
    TestGame t;
    UseGame(t.game, QStringLiteral("jb96"));
    const HandTable jacks85 = PayTableFor(GameTypeWithId(u"jb85"));
    for (int i = 0; i < kHandCategoryCount; ++i) {
        if (i == FullHouse || i == Flush)
            continue;
        EXPECT_EQ(t.state.round.udtPayTable[i], jacks85[i]);
    }
    EXPECT_EQ(t.state.round.udtPayTable[FullHouse], 9);
    EXPECT_EQ(t.state.round.udtPayTable[Flush], 6);

    // The "dw" table pays nothing for Two Pair or High Pair and 200 per coin for FourDeuces, while
    // "jp" pays 1 per coin for each of those two hands.
    UseGame(t.game, QStringLiteral("dw"));
    EXPECT_EQ(t.state.round.udtPayTable[TwoPair], 0);
    EXPECT_EQ(t.state.round.udtPayTable[HighPair], 0);
    EXPECT_EQ(t.state.round.udtPayTable[FourDeuces], 200);
    UseGame(t.game, QStringLiteral("jp"));
    EXPECT_EQ(t.state.round.udtPayTable[TwoPair], 1);
    EXPECT_EQ(t.state.round.udtPayTable[HighPair], 1);
}

// Five coins on a Royal Flush pay 4000 in every game, whatever the per-coin value, while four
// coins pay just four times it. For jb85 that is 250 per coin (1 coin 250, 3 coins 750), and for
// jp four coins give 1600, so 400 per coin. A Full House at five coins gets no such bonus: 40.
TEST(SetGame, RoyalFlushPays4000ForFiveCoinsInEveryGame)
{
    for (GameType type : AllGameTypes()) {
        const HandTable pays = PayTableFor(type);
        EXPECT_EQ(WinAmount(pays, RoyalFlush, 5), 4000);
        EXPECT_EQ(WinAmount(pays, RoyalFlush, 4), 4 * pays[RoyalFlush]);
    }
    const HandTable jacks = PayTableFor(GameTypeWithId(u"jb85"));
    EXPECT_EQ(WinAmount(jacks, RoyalFlush, 1), 250);
    EXPECT_EQ(WinAmount(jacks, RoyalFlush, 3), 750);
    EXPECT_EQ(WinAmount(PayTableFor(GameTypeWithId(u"jp")), RoyalFlush, 4), 1600);
    EXPECT_EQ(WinAmount(jacks, FullHouse, 5), 40);
}

// Sets up a table that looks mid-hand, with cards, holds, lit indicators, enabled cards,
// highlights and the Double Up picture. Switching to "dw" must clear all of it while keeping 50
// credits and 7 hands played.
TEST(SetGame, ClearsTheTableButKeepsCreditsAndPlay)
{
    TestGame t;
    UseGame(t.game, QStringLiteral("jb85"));
    GameState& s = t.state;
    s.vPoints = 50;
    s.vHandsPlayed = 7;
    // With nothing bet and 50 credits, Cash Out is expected enabled and normal after the switch;
    // the next test covers the disabled cases.
    s.round.iCoinsBet = 0;
    for (int i = 1; i <= 5; ++i) {
        s.round.iHand(i) = static_cast<int16_t>(i);
        s.round.bHeld(i) = true;
        t.table.Hold(i).picture = pic::IndicatorHeld;
        t.table.HandPos(i).enabled = true;
    }
    t.table.WinHighlight.visible = true;
    t.table.CoinHighlight.visible = true;
    t.table.imgDoubleUp.visible = true;

    ASSERT_TRUE(UseGame(t.game, QStringLiteral("dw")));
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(s.round.iHand(i), kNoCard);
        EXPECT_FALSE(s.round.bHeld(i));
        // A cleared card slot shows the picture at iDeckBase.
        EXPECT_EQ(t.table.HandPos(i).picture, s.iDeckBase);
        EXPECT_FALSE(t.table.HandPos(i).enabled);
        EXPECT_EQ(t.table.Hold(i).picture, pic::IndicatorUnlit);
        // i is capped at 4 here, so only Paid(1) to Paid(4) are checked.
        EXPECT_EQ(t.table.Paid(i < 5 ? i : 4).picture, pic::DigitZero);
    }
    EXPECT_EQ(t.table.Coins.picture, pic::DigitZero);
    EXPECT_FALSE(t.table.WinHighlight.visible);
    EXPECT_FALSE(t.table.CoinHighlight.visible);
    EXPECT_FALSE(t.table.imgDoubleUp.visible);
    EXPECT_EQ(s.vPoints, 50);
    EXPECT_EQ(s.vHandsPlayed, 7);
    EXPECT_EQ(s.round.iGameState, kNoHandInProgress);
    EXPECT_TRUE(t.table.CashOut.enabled);
    EXPECT_EQ(t.table.CashOut.picture, pic::CashOutNormal);
}

// Cash Out stays disabled while coins are bet (2 coins with 10 credits), and also when credits are
// 0 with nothing bet.
TEST(SetGame, CashOutWaitsWhileCoinsAreBetOrCreditsAreGone)
{
    TestGame t;
    t.state.vPoints = 10;
    t.state.round.iCoinsBet = 2;
    UseGame(t.game, QStringLiteral("jp"));
    EXPECT_FALSE(t.table.CashOut.enabled);
    EXPECT_EQ(t.table.CashOut.picture, pic::CashOutDisabled);
    t.state.round.iCoinsBet = 0;
    t.state.vPoints = 0;
    UseGame(t.game, QStringLiteral("jb85"));
    EXPECT_FALSE(t.table.CashOut.enabled);
}

// An unknown id and an empty string both throw GameError, and the pay table is still jb85's
// afterwards. An iTwipsX of 101 also throws. No message reaches the host, so the exception is the
// only report.
TEST(SetGame, RefusesUnknownGamesAndHugeUnitFactors)
{
    TestGame t;
    EXPECT_THROW(SetGame(t.game, QStringLiteral("poker")), GameError);
    EXPECT_EQ(t.state.round.udtPayTable, PayTableFor(GameTypeWithId(u"jb85")));
    EXPECT_THROW(SetGame(t.game, QString()), GameError);
    t.state.iTwipsX = 101;
    EXPECT_THROW(SetGame(t.game, QStringLiteral("jb85")), GameError);
    EXPECT_TRUE(t.host.messages.empty());
}

// PayRowFor maps a game and a rank code to its row on the pay table, giving an empty optional for
// a hand that does not pay and for codes 0 and 14 in jb85.
TEST(GameTypes, RowsAndSoundsOfEachGame)
{
    // (game, rank code) -> label, row top, sound; nullopt where the hand does not pay.
    const auto jacksStraight = PayRowFor(GameTypeWithId(u"jb85"), 5);
    ASSERT_TRUE(jacksStraight);
    EXPECT_EQ(jacksStraight->category, Straight);
    EXPECT_EQ(jacksStraight->labelPicture, 3010);
    EXPECT_EQ(jacksStraight->top, 104);
    EXPECT_EQ(jacksStraight->sound, 13);
    EXPECT_EQ(PayRowFor(GameTypeWithId(u"dw"), 4)->sound, 12);
    EXPECT_EQ(PayRowFor(GameTypeWithId(u"jp"), 11)->labelPicture, 3004);
    EXPECT_EQ(PayRowFor(GameTypeWithId(u"dw"), 11)->category, RoyalWithDeuces);
    EXPECT_EQ(PayRowFor(GameTypeWithId(u"jp"), 1)->top, 174);
    EXPECT_EQ(PayRowFor(GameTypeWithId(u"jp"), 1)->labelPicture, 3012);
    EXPECT_EQ(PayRowFor(GameTypeWithId(u"jb96"), 1)->labelPicture, 3013);
    EXPECT_FALSE(PayRowFor(GameTypeWithId(u"dw"), 2));
    EXPECT_FALSE(PayRowFor(GameTypeWithId(u"dw"), 1));
    EXPECT_FALSE(PayRowFor(GameTypeWithId(u"jp"), 12));
    EXPECT_FALSE(PayRowFor(GameTypeWithId(u"jb85"), 0));
    EXPECT_FALSE(PayRowFor(GameTypeWithId(u"jb85"), 14));

    // Every paying row of a game pays something per coin, and rows are 12 to 14 pixels apart (12
    // only in a table of 13 rows).
    for (GameType type : AllGameTypes()) {
        const HandTable pays = PayTableFor(type);
        // Starting at 22 means a game's first row must sit 13 or 14 pixels below it, at 35 or 36
        // (34 is also allowed in a table of 13 rows).
        int previousTop = 35 - 13;
        for (const PayRow& row : PayRowsOf(type)) {
            EXPECT_GT(pays[row.category], 0);
            // A table of fewer than 13 rows must keep at least 13 pixels between rows; a table of
            // 13 or more may close up to 12.
            EXPECT_GE(row.top - previousTop, type->rows.size() < 13 ? 13 : 12);
            EXPECT_LE(row.top - previousTop, 14);
            previousTop = row.top;
        }
    }
    // Coin column 3 of jp has a fixed box, and column 6 is refused with GameError.
    EXPECT_EQ(CoinColumnBox(GameTypeWithId(u"jp"), 3), (Rect{310, 35, 57, 152}));
    EXPECT_THROW(CoinColumnBox(GameTypeWithId(u"jp"), 6), GameError);
}

}  // namespace
}  // namespace qn::test
