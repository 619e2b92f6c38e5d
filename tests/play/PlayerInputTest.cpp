// Input that arrives while a command runs (during the card animation, a waited tune, a message
// box) is dropped: a second key or click starts nothing, now or later, so no hand is drawn or
// paid twice. A close request waits for the command to end. Mouse input on an unavailable
// control is ignored.

#include "play/PlayerInput.h"
#include "rules/GameError.h"

#include "support/TablePlay.h"
#include "table/TableLayout.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qn::test {
namespace {

// Types `key` into the table every time the running command lets the window run.
void TypeWhileBusy(StagedTable& t, char16_t key, int& attempts)
{
    t.host.onYield = [&t, key, &attempts] {
        ++attempts;
        TypeCharacter(t.game, key);
    };
}

TEST(PlayerInput, ASecondPickKeyDuringThePickSettlesNothing)
{
    StagedTable t(Stage::Pick);  // pair of Jacks won: 5 credits at stake against the dealer's 7h
    int attempts = 0;
    TypeWhileBusy(t, u'3', attempts);
    t.QueueCards(QStringLiteral("Kc 2c 3c 4d"));
    TypeCharacter(t.game, u'2');

    EXPECT_GT(attempts, 0);
    EXPECT_EQ(t.state.vPoints, 15 + 10);  // doubled once, paid once
    EXPECT_EQ(t.state.vAmtWon, 10);
    EXPECT_EQ(t.state.vHandsWon, 1);
    EXPECT_EQ(t.state.vAmtPlayed, 5);
    EXPECT_EQ(t.table.Hold(2).picture, pic::IndicatorPick);
    EXPECT_EQ(t.table.Hold(3).picture, pic::IndicatorUnlit);
    EXPECT_FALSE(t.game.gate.Running());

    TypeCharacter(t.game, u'3');  // and nothing afterwards either: the hand is over
    EXPECT_EQ(t.state.vPoints, 25);
}

struct BusyKeyCase {
    Stage stage;
    char16_t key;       // typed once
    char16_t repeated;  // arrives whenever the command yields
    int16_t gameState;
    int64_t handsPlayed;
    int16_t coins;
};

TEST(PlayerInput, KeysArrivingDuringACommandAreDropped)
{
    for (const BusyKeyCase& c : {
             BusyKeyCase{Stage::CoinBet, u'd', u'd', kDrawPending, 0, 1},      // dealt, not drawn
             BusyKeyCase{Stage::Dealt, u'd', u'd', kNoHandInProgress, 1, 0},   // drawn once, no new hand
             BusyKeyCase{Stage::BetweenHands, u'b', u'b', kNoHandInProgress, 0, 1},  // held "b": one coin
         }) {
        SCOPED_TRACE(testing::Message() << NameOf(c.stage) << " '" << static_cast<char>(c.key) << "' with '"
                                        << static_cast<char>(c.repeated) << "' held");
        StagedTable t(c.stage);
        int attempts = 0;
        TypeWhileBusy(t, c.repeated, attempts);
        TypeCharacter(t.game, c.key);
        EXPECT_GT(attempts, 0);
        EXPECT_EQ(t.state.round.iGameState, c.gameState);
        EXPECT_EQ(t.state.vHandsPlayed, c.handsPlayed);
        EXPECT_EQ(t.state.round.iCoinsBet, c.coins);
        if (c.stage == Stage::Dealt) {
            EXPECT_EQ(t.state.vAmtPlayed, 5);
        }
    }
}

TEST(PlayerInput, AHeldBetKeyCompletingTheBetDealsButNeverDraws)
{
    StagedTable t(Stage::BetweenHands, 10);
    for (int i = 0; i < 4; ++i)
        TypeCharacter(t.game, u'b');
    int attempts = 0;
    TypeWhileBusy(t, u'b', attempts);
    TypeCharacter(t.game, u'b');
    EXPECT_GT(attempts, 0);
    EXPECT_EQ(t.state.round.iCoinsBet, 5);
    EXPECT_EQ(t.state.vPoints, 5);
    EXPECT_EQ(t.state.round.iGameState, kDrawPending);
    EXPECT_EQ(t.state.vHandsPlayed, 0);
}

TEST(PlayerInput, ClicksDuringAWaitedTuneAreDropped)
{
    StagedTable t(Stage::Dealt);
    t.HoldPositions({});
    int clicks = 0;
    t.host.onYield = [&] {
        ++clicks;
        ClickControl(t.game, TableControl::Deal);
        ClickControl(t.game, TableControl::MaxBet);
        ReleaseControl(t.game, TableControl::imgDoubleUp, MouseInput{MouseButton::Left, false, false, false, 200, 100});
    };
    t.QueueCards(QStringLiteral("Ah Ad Ac As Kh"));  // four Aces: a waited tune, then the offer
    ClickControl(t.game, TableControl::Deal);
    EXPECT_GT(clicks, 0);
    EXPECT_EQ(t.state.vHandsPlayed, 1);
    EXPECT_TRUE(t.state.bDoubleUpOffer);  // the "No" released during the tune was not taken
    EXPECT_EQ(t.state.vPoints, 15);
}

TEST(PlayerInput, ACloseRequestWaitsForTheCommandToEnd)
{
    StagedTable t(Stage::CoinBet);
    int closes = 0;
    t.game.gate.onDeferredClose = [&] {
        EXPECT_FALSE(t.game.gate.Running());
        EXPECT_EQ(t.state.round.iGameState, kDrawPending);  // the deal has finished
        ++closes;
    };
    bool answered = false;
    t.host.onYield = [&] {
        if (!answered) {
            EXPECT_FALSE(RequestClose(t.game));
            answered = true;
        }
    };
    TypeCharacter(t.game, u'd');
    EXPECT_TRUE(answered);
    EXPECT_EQ(closes, 1);

    t.host.onYield = nullptr;
    EXPECT_TRUE(RequestClose(t.game));  // idle: close at once
    EXPECT_EQ(closes, 1);
}

TEST(PlayerInput, UnavailableControlsTakeNoMouseInput)
{
    StagedTable t(Stage::BetweenHands);
    ASSERT_FALSE(t.table.Deal.enabled);
    ClickControl(t.game, TableControl::Deal);
    PressControl(t.game, TableControl::Deal, MouseInput{});
    ClickControl(t.game, TableControl::Hold, 2);
    EXPECT_EQ(t.state.round.iGameState, kNoHandInProgress);
    EXPECT_EQ(t.table.Deal.picture, pic::DealDisabled);
    EXPECT_FALSE(t.state.round.bHeld(2));

    // The same inputs work once the controls are available.
    ClickControl(t.game, TableControl::Bet1);
    PressControl(t.game, TableControl::Deal, MouseInput{});
    EXPECT_EQ(t.table.Deal.picture, pic::DealPressed);
    ClickControl(t.game, TableControl::Deal);
    ClickControl(t.game, TableControl::HandPos, 2);
    EXPECT_TRUE(t.state.round.bHeld(2));
}

TEST(PlayerInput, AFailureOfAnyKindIsReportedInWordsAndTheGameGoesOn)
{
    const std::function<void(Game&)> failures[] = {
        [](Game&) { throw GameError(err::Overflow, QStringLiteral("No room left.")); },
        [](Game&) { throw std::out_of_range("table index"); },
        [](Game&) { throw 7; },
    };
    for (const auto& fail : failures) {
        TestGame t;
        EXPECT_NO_THROW(RunMenuCommand(t.game, fail));
        ASSERT_EQ(t.host.messages.size(), 1u);
        EXPECT_FALSE(t.host.messages[0].text.isEmpty());
        EXPECT_FALSE(t.game.gate.Running());
        EXPECT_FALSE(t.table.closeRequested);
    }
}

TEST(CommandGate, IsFreeAgainAfterACommandThrows)
{
    CommandGate gate;
    EXPECT_THROW(gate.Run([] { throw std::runtime_error("fault"); }), std::runtime_error);
    EXPECT_FALSE(gate.Running());
    bool ran = false;
    EXPECT_TRUE(gate.Run([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace qn::test
