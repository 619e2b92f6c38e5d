// Bets move credits to coins one by one or up to five at once, light the coin column the hand
// is paid from, clear the last hand's display and deal once the bet is complete.

#include "play/Betting.h"

#include "play/Meters.h"
#include "rules/GameVariants.h"
#include "support/TablePlay.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

// One row of the betting table: starting credits, Bet 1 presses, whether Play Max follows, and the
// coins, credits left and deal state expected after them.
struct BetCase {
    int16_t credits;
    int betOnes;  // Bet 1 presses
    bool playMax;  // then Play Max
    int coins;
    int creditsLeft;
    bool dealt;
};

TEST(Betting, CoinsCreditsAndTheDeal)
{
    for (const BetCase& c : {
             // Four coins leave the bet open and a fifth deals; with 3 credits, betting all three
             // deals though fewer than five coins are in, and Play Max alone bets what there is.
             BetCase{10, 4, false, 4, 6, false},
             BetCase{10, 5, false, 5, 5, true},
             BetCase{3, 3, false, 3, 0, true},
             BetCase{3, 0, true, 3, 0, true},
             BetCase{12, 2, true, 5, 7, true},  // 10 credits left after two coins
         }) {
        SCOPED_TRACE(testing::Message() << c.credits << " credits, " << c.betOnes << " x Bet 1"
                                        << (c.playMax ? " + Play Max" : ""));
        PlayTable t("jb85", c.credits);
        // The last hand's win still shows.
        t.table.WinHighlight.visible = true;
        // Puts 40 on the Paid meter, so the test can see betting clear it to 0000.
        UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QStringLiteral("Paid"), 40);
        // Cleared so that only the bets can set it again.
        t.state.bChange = false;

        for (int i = 0; i < c.betOnes; ++i)
            BetOne(t.game);
        if (c.playMax)
            PlayMax(t.game);

        EXPECT_EQ(t.state.round.iCoinsBet, c.coins);
        EXPECT_EQ(t.table.Coins.picture, pic::DigitZero + c.coins);
        EXPECT_EQ(t.state.vPoints, c.creditsLeft);
        // The expected text pads one digit with three zeros, which holds because every row leaves
        // fewer than 10 credits.
        EXPECT_EQ(CreditsShown(t.table), QStringLiteral("000%1").arg(c.creditsLeft));
        EXPECT_EQ(PaidShown(t.table), QStringLiteral("0000"));
        EXPECT_TRUE(t.table.CoinHighlight.visible);
        // The lit column follows the coins bet: with 3 coins the picture is 8503 and the highlight
        // starts at x = 194 + 58 * 2 = 310.
        EXPECT_EQ(t.table.CoinHighlight.picture, 8500 + c.coins);
        EXPECT_EQ(t.table.CoinHighlight.geometry, (Rect{194 + 58 * (c.coins - 1), 35, 57, 124}));
        EXPECT_FALSE(t.table.GameOver.visible);
        EXPECT_FALSE(t.table.CashOut.enabled);
        EXPECT_EQ(t.table.CashOut.picture, pic::CashOutDisabled);
        EXPECT_TRUE(t.state.bChange);
        EXPECT_EQ(t.state.round.iGameState, c.dealt ? kDrawPending : kNoHandInProgress);
        EXPECT_EQ(t.table.Deal.picture, c.dealt ? pic::DrawNormal : pic::DealNormal);
        EXPECT_TRUE(t.table.Deal.enabled);
        // The last win's highlight is checked gone only in rows where no hand was dealt.
        if (!c.dealt) {
            EXPECT_FALSE(t.table.WinHighlight.visible);
        }
    }
}

struct ColumnCase {
    const char* game;
    int coins;
    int picture;
    int height;
};

TEST(Betting, EachGameLightsItsOwnCoinColumn)
{
    // Each game has its own picture numbers and column height, while the step of 58 per coin is
    // the same for all four.
    for (const ColumnCase& c : {ColumnCase{"jb85", 1, 8501, 124}, ColumnCase{"jb96", 2, 9602, 124},
                                ColumnCase{"dw", 3, 4003, 138}, ColumnCase{"jp", 4, 5004, 152}}) {
        PlayTable t(c.game, 50);
        for (int i = 0; i < c.coins; ++i)
            BetOne(t.game);
        EXPECT_EQ(t.table.CoinHighlight.picture, c.picture) << c.game;
        EXPECT_EQ(t.table.CoinHighlight.geometry, (Rect{194 + 58 * (c.coins - 1), 35, 57, c.height})) << c.game;
    }
}

// A control, the game state to set first, and the faces expected after a plain left press and
// after its release.
struct FaceCase {
    TableControl button;
    int16_t gameState;
    int pressed;
    int released;
};

TEST(ButtonLook, PlainLeftPressShowsThePressedFaceAndReleaseTheNormalOne)
{
    for (const FaceCase& c : {
             // Deal shows a different pair of faces while a draw is pending than between hands.
             FaceCase{TableControl::CashOut, kNoHandInProgress, 6001, 6003},
             FaceCase{TableControl::Bet1, kNoHandInProgress, 6004, 6006},
             FaceCase{TableControl::MaxBet, kNoHandInProgress, 6007, 6009},
             FaceCase{TableControl::Deal, kNoHandInProgress, 6010, 6012},
             FaceCase{TableControl::Deal, kDrawPending, 6013, 6015},
             FaceCase{TableControl::CashIn, kNoHandInProgress, 6017, 6016},
         }) {
        TestGame t;
        t.state.round.iGameState = c.gameState;
        const auto faceOf = [&] { return t.table.ControlOf(c.button).picture; };
        ShowButtonPress(t.game, c.button, true, MouseInput{});
        EXPECT_EQ(faceOf(), c.pressed);
        ShowButtonPress(t.game, c.button, false, MouseInput{});
        EXPECT_EQ(faceOf(), c.released);

        // Another button, or a modifier, leaves the face alone.
        for (const MouseInput& other : {MouseInput{MouseButton::Right}, MouseInput{MouseButton::Left, true},
                                        MouseInput{MouseButton::Left, false, true},
                                        MouseInput{MouseButton::Left, false, false, true}}) {
            // A right press, or a left press with any one of MouseInput's three extra flags set,
            // must leave the released face in place.
            ShowButtonPress(t.game, c.button, true, other);
            EXPECT_EQ(faceOf(), c.released);
        }
    }
}

TEST(ButtonLook, DealKeepsItsFaceOutsideTheTwoStatesOfPlay)
{
    TestGame t;
    // 0 lies outside the two states of play, so pressing Deal must not change its face.
    t.state.round.iGameState = 0;
    const int before = t.table.Deal.picture;
    // Counted before the press, so the test can see the one event-pump call made even though the
    // face stays.
    const int events = t.host.processEventsCalls;
    ShowButtonPress(t.game, TableControl::Deal, true, MouseInput{});
    EXPECT_EQ(t.table.Deal.picture, before);
    EXPECT_EQ(t.host.processEventsCalls, events + 1);  // the window still gets its turn
}

}  // namespace
}  // namespace qn::test
