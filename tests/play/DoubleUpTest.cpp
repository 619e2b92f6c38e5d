// A winning draw with Double Up on waits for the offer's answer; Yes shows the dealer's card,
// the pick draws four fresh cards and settles: a higher card doubles the win, a lower one loses
// it, a tie keeps it, and the hand ends paid and counted once.

#include "play/DoubleUp.h"

#include "play/HandCycle.h"
#include "play/PlayerInput.h"
#include "rules/GameVariants.h"
#include "support/TablePlay.h"
#include "table/GameMenus.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>
#include <set>

namespace qn::test {
namespace {

// Drives a won max-bet draw into the Double Up offer and then plays the offer through the player's
// own entry points. Releases on imgDoubleUp answer the offer, and ToggleHold or a click on a hand
// position picks a card. The queued card strings decide every draw. AnswerYes queues the dealer's
// card before its release so that Yes draws it, and the picks are queued after that. The tests
// check the locked controls, which releases answer, how the pick settles in each game, and that no
// card repeats.
const MouseInput kOnYes{MouseButton::Left, false, false, false, 100, 100};
// Both points are plain left releases; by the edges tested below, (100,100) falls in the Yes area
// (x 71 to 135) and (200,100) in the No area (x 174 to 220), both within y 87 to 126.
const MouseInput kOnNo{MouseButton::Left, false, false, false, 200, 100};

// A table whose last draw won with Play Max and now shows the offer.
struct OfferTable : PlayTable {
    // Defaults to jb85 with a pair of jacks; with Double Up on, WinWithMaxBet leaves the table on
    // the offer with 5 shown as paid and 95 credits.
    explicit OfferTable(const char* gameId = "jb85", const char* winningHand = "Jh Jd 4c 7s 9h")
        : PlayTable(gameId)
    {
        state.bDoubleUp = true;
        WinWithMaxBet(QString::fromLatin1(winningHand));
        // Drops the sounds of the deal and draw, so later checks see only what the answer and the
        // pick play.
        host.sounds.clear();
    }
    void AnswerYes(const char* dealerCard)
    {
        QueueCards(QString::fromLatin1(dealerCard));
        ReleaseControl(game, TableControl::imgDoubleUp, kOnYes);
    }
};

TEST(DoubleUp, TheOfferLocksTheTableUntilItIsAnswered)
{
    OfferTable t;
    EXPECT_TRUE(t.table.imgDoubleUp.visible);
    EXPECT_EQ(t.table.imgDoubleUp.picture, pic::DoubleUpOffer);
    EXPECT_EQ(t.table.imgDoubleUp.geometry, (Rect{120, 55, 304, 129}));
    EXPECT_TRUE(t.state.bDoubleUpOffer);
    EXPECT_TRUE(t.state.bDoubleUpPlay);
    EXPECT_EQ(t.state.round.iGameState, kDrawPending);
    // Counted at the draw, shown, but not yet paid.
    EXPECT_EQ(t.state.udtHandCount[HighPair], 1);
    // The 95 credits reflect the bet of 5 already taken; the win of 5 reaches vPoints, vHandsWon,
    // vAmtWon and vAmtPlayed only when the offer is settled.
    EXPECT_EQ(t.state.vHandsPlayed, 1);
    EXPECT_EQ(PaidShown(t.table), QStringLiteral("0005"));
    EXPECT_EQ(t.state.vPoints, 95);
    EXPECT_EQ(t.state.vHandsWon + t.state.vAmtWon + t.state.vAmtPlayed, 0);

    const Table& tb = t.table;
    EXPECT_EQ(tb.Deal.picture, pic::DealDisabled);
    EXPECT_EQ(tb.MaxBet.picture, pic::MaxBetDisabled);
    EXPECT_EQ(tb.Bet1.picture, pic::Bet1Disabled);
    EXPECT_EQ(tb.CashOut.picture, pic::CashOutDisabled);
    EXPECT_FALSE(tb.Deal.enabled || tb.MaxBet.enabled || tb.Bet1.enabled || tb.CashOut.enabled);
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(tb.HandPos(i).enabled || tb.Hold(i).enabled) << i;
    const Menus& m = t.game.menus;
    for (const MenuItem* item : ItemsLockedByOffer(m))
        EXPECT_FALSE(item->enabled) << item->caption.toStdString();
    EXPECT_TRUE(GameMenuItem(m, GameTypeWithId(u"jb96")).enabled);
    EXPECT_TRUE(GameMenuItem(m, GameTypeWithId(u"jp")).enabled);
}

TEST(DoubleUp, NoEndsTheHandWithTheWinAndLeavesTheHeldSigns)
{
    OfferTable t;
    // No pays the win at once: 95 + 5 = 100 credits, with one hand won.
    ReleaseControl(t.game, TableControl::imgDoubleUp, kOnNo);
    EXPECT_EQ(t.state.vPoints, 100);
    EXPECT_EQ(t.state.vAmtWon, 5);
    EXPECT_EQ(t.state.vHandsWon, 1);
    EXPECT_EQ(t.state.vAmtPlayed, 5);
    EXPECT_EQ(PaidShown(t.table), QStringLiteral("0005"));
    EXPECT_EQ(t.host.SoundIds(), (QList<int16_t>{1}));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(t.table.Hold(i).picture, pic::IndicatorHeld);
    t.ExpectBetweenHands();
}

// None means the release neither accepted nor declined, so the offer stays up.
enum class Answer { Yes, No, None };

struct AreaCase {
    MouseInput mouse;
    Answer answer;
};

TEST(DoubleUp, OnlyAPlainLeftReleaseInsideYesOrNoAnswers)
{
    const auto at = [](int x, int y) { return MouseInput{MouseButton::Left, false, false, false, x, y}; };
    // Edge points: x 71 and 135 at y 87 and 126 still hit Yes, and x 174 and 220 hit No. x 70, 150
    // and 221, y 86 and 127, a right button, or any of the three flags set answer nothing.
    for (const AreaCase& c : {
             AreaCase{at(71, 87), Answer::Yes}, AreaCase{at(135, 126), Answer::Yes},
             AreaCase{at(174, 87), Answer::No}, AreaCase{at(220, 126), Answer::No},
             AreaCase{at(150, 100), Answer::None}, AreaCase{at(70, 100), Answer::None},
             AreaCase{at(221, 100), Answer::None}, AreaCase{at(100, 86), Answer::None},
             AreaCase{at(200, 127), Answer::None},
             AreaCase{MouseInput{MouseButton::Right, false, false, false, 100, 100}, Answer::None},
             AreaCase{MouseInput{MouseButton::Left, true, false, false, 100, 100}, Answer::None},
             AreaCase{MouseInput{MouseButton::Left, false, true, false, 200, 100}, Answer::None},
             AreaCase{MouseInput{MouseButton::Left, false, false, true, 200, 100}, Answer::None},
         }) {
        SCOPED_TRACE(testing::Message() << c.mouse.x << "," << c.mouse.y);
        OfferTable t;
        // A King is queued so that a Yes has a dealer card to draw.
        t.QueueCards(QStringLiteral("Kh"));
        ReleaseControl(t.game, TableControl::imgDoubleUp, c.mouse);
        EXPECT_EQ(t.table.imgDoubleUp.picture, c.answer == Answer::Yes ? pic::PickYourCard : pic::DoubleUpOffer);
        // Only No ends the hand; both Yes and a miss keep the draw pending.
        EXPECT_EQ(t.state.round.iGameState, c.answer == Answer::No ? kNoHandInProgress : kDrawPending);
        EXPECT_EQ(t.state.bDoubleUpOffer, c.answer == Answer::None);
    }
}

TEST(DoubleUp, YesShowsTheDealersCardAndFourCardsToPick)
{
    OfferTable t;
    t.table.statusText = QStringLiteral("Best hold: J\u2666 J\u2663");  // advice on the hand now replaced
    t.AnswerYes("Jd");  // the finished hand's own card may come up for the dealer
    EXPECT_TRUE(t.table.statusText.isEmpty());
    // The dealer's card goes into position 1 as code 24 for Jd, shown as picture 100 + 24, and
    // that position can no longer be picked or held.
    EXPECT_EQ(t.state.round.iHand(1), 24);
    EXPECT_EQ(t.table.HandPos(1).picture, 124);
    EXPECT_FALSE(t.table.HandPos(1).enabled);
    EXPECT_FALSE(t.table.Hold(1).enabled);
    EXPECT_EQ(t.table.Hold(1).picture, pic::IndicatorDealer);
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(t.table.HandPos(i).picture, 100) << i;
        EXPECT_TRUE(t.table.HandPos(i).enabled) << i;
        EXPECT_TRUE(t.table.Hold(i).enabled) << i;
        EXPECT_EQ(t.table.Hold(i).picture, pic::IndicatorPick) << i;
    }
    EXPECT_EQ(t.table.imgDoubleUp.picture, pic::PickYourCard);
    EXPECT_EQ(t.table.imgDoubleUp.geometry, (Rect{154, 106, 240, 38}));
    EXPECT_FALSE(t.state.bDoubleUpOffer);
    EXPECT_TRUE(t.state.bDoubleUpPlay);
    ASSERT_EQ(t.host.SoundIds(), (QList<int16_t>{3}));
    EXPECT_FALSE(t.host.sounds[0].waited);

    // The panel takes no second answer, and the dealer's card is no pick.
    ReleaseControl(t.game, TableControl::imgDoubleUp, kOnNo);
    ToggleHold(t.game, 1);
    EXPECT_EQ(t.state.round.iGameState, kDrawPending);
    EXPECT_EQ(t.state.round.iHand(1), 24);
    // No further card was drawn: the random queue stays empty and position 1 keeps 24.
    EXPECT_TRUE(t.host.randoms.empty());
}

enum class Outcome { Win, Loss, Tie };

// win is the vAmtPaid the draw leaves before Double Up; picks fill positions 2 to 5 in order, and
// position is the slot clicked.
struct PickCase {
    const char* game;
    const char* hand;  // the winning hand, held whole
    int64_t win;
    const char* dealer;
    const char* picks;  // positions 2..5
    int position;
    Outcome outcome;
};

TEST(DoubleUp, PickSettlesByHighCard)
{
    // A saved table paying 1,200 a coin for Jacks or Better: its doubled win passes four digits.
    HandTable bigPairs = PayTableFor(GameTypeWithId(u"jb85"));
    // At 1,200 a coin, five coins on a pair of jacks pay 6,000, which a win doubles to 12,000.
    bigPairs[HighPair] = 1200;
    RegisterSavedPayTable({QStringLiteral("Big Pairs"), GameTypeWithId(u"jb85"), bigPairs});
    for (const PickCase& c : {
             PickCase{"jb85", "4h 4d 4c 7s 9h", 15, "Kh", "As 2c 3c 5c", 2, Outcome::Win},  // Ace beats King
             PickCase{"jb85", "Jh Jd 4c 7s 9h", 5, "Ah", "2c 3c 5c Ad", 5, Outcome::Tie},
             PickCase{"jb85", "Jh Jd 4c 7s 9h", 5, "7h", "2c 3c 5c 6c", 3, Outcome::Loss},
             PickCase{"jb96", "Jh Jd 4c 7s 9h", 5, "Qh", "Kc 3c 5c 6c", 2, Outcome::Win},
             PickCase{"dw", "5h 5d 5c 7s 9h", 5, "Ah", "3c 2c 6c 8c", 3, Outcome::Tie},  // a deuce is high
             PickCase{"dw", "5h 5d 5c 7s 9h", 5, "Kh", "3c 2c 6c 8c", 3, Outcome::Win},
             PickCase{"dw", "5h 5d 5c 7s 9h", 5, "2s", "3c Ac 6c 8c", 3, Outcome::Tie},
             PickCase{"jp", "Kh Kd 4c 7s 9h", 5, "Ah", "3c 6c Jk 8c", 4, Outcome::Tie},  // so is the Joker
             PickCase{"jp", "Kh Kd 4c 7s 9h", 5, "Kc", "3c 6c Jk 8c", 4, Outcome::Win},
             PickCase{"jp", "Kh Kd 4c 7s 9h", 5, "Jk", "3c 6c 8c Ks", 5, Outcome::Loss},
             PickCase{"table:Big Pairs", "Jh Jd 4c 7s 9h", 6000, "Kh", "As 2c 3c 5c", 2, Outcome::Win},
         }) {
        SCOPED_TRACE(testing::Message() << c.game << " dealer " << c.dealer << " pick " << c.position);
        OfferTable t(c.game, c.hand);
        ASSERT_EQ(t.state.round.vAmtPaid, c.win);
        t.AnswerYes(c.dealer);
        t.QueueCards(QString::fromLatin1(c.picks));
        t.host.sounds.clear();
        ClickControl(t.game, TableControl::HandPos, c.position);

        // A Win doubles the pay, a Tie keeps it and a Loss pays 0; for example, 15 won becomes 30
        // and the credits end at 95 + 30 = 125.
        const int64_t paid = c.outcome == Outcome::Win ? 2 * c.win : c.outcome == Outcome::Tie ? c.win : 0;
        EXPECT_EQ(t.state.round.vAmtPaid, paid);
        EXPECT_EQ(t.state.vAmtWon, paid);
        EXPECT_EQ(t.state.vHandsWon, 1);
        EXPECT_EQ(t.state.vAmtPlayed, 5);
        EXPECT_EQ(t.state.vPoints, 95 + paid);
        // Paid is zero-padded to four digits, so 30 shows as 0030, while 12,000 shows all five.
        EXPECT_EQ(PaidShown(t.table), QStringLiteral("%1").arg(paid, 4, 10, QLatin1Char('0')));
        EXPECT_TRUE(t.host.messages.empty());
        // The outcome chooses the sound after sound 3; sound 1 follows only when something was
        // paid, and only the outcome's sound is waited on.
        const int16_t tune = c.outcome == Outcome::Win ? 9 : c.outcome == Outcome::Tie ? 20 : 10;
        QList<int16_t> sounds{3, tune};
        if (paid > 0)
            sounds.append(1);
        EXPECT_EQ(t.host.SoundIds(), sounds);
        for (const PlayedSound& s : t.host.sounds)
            EXPECT_EQ(s.waited, s.sound == 9 || s.sound == 20) << s.sound;

        // The picked card keeps its PICK sign beside the dealer's card.
        EXPECT_EQ(t.table.Hold(1).picture, pic::IndicatorDealer);
        for (int i = 2; i <= 5; ++i)
            EXPECT_EQ(t.table.Hold(i).picture, i == c.position ? pic::IndicatorPick : pic::IndicatorUnlit) << i;
        t.ExpectBetweenHands();
    }
}

// dealer and player are the values passed in; dealerValue and playerValue are what DoFinishUp
// leaves in them.
struct ValueCase {
    const char* game;
    int dealer, player;
    int dealerValue, playerValue;
};

TEST(DoFinishUp, LeavesTheComparisonValuesInItsArguments)
{
    // jb85 turns 1 into 14 and leaves 13, 2 and 0 as they are; dw turns both 2 and 1 into 14 but
    // leaves 0 and 12; jp turns 0 into 14 and leaves 2.
    for (const ValueCase& c : {ValueCase{"jb85", 1, 13, 14, 13}, ValueCase{"jb85", 2, 0, 2, 0},
                               ValueCase{"dw", 2, 1, 14, 14}, ValueCase{"dw", 0, 12, 0, 12},
                               ValueCase{"jp", 0, 2, 14, 2}}) {
        // dw gets three fives and the other games three kings, so each table reaches the offer.
        OfferTable t(c.game, c.game == QLatin1String("dw") ? "5h 5d 5c 7s 9h" : "Kh Kd Kc 7s 9h");
        int dealer = c.dealer, player = c.player;
        DoFinishUp(t.game, dealer, player, 0);
        EXPECT_EQ(dealer, c.dealerValue) << c.game << " " << c.dealer;
        EXPECT_EQ(player, c.playerValue) << c.game << " " << c.player;
    }
}

TEST(DoubleUp, PickCardsRepeatNeitherTheDealersCardNorTheFinishedHand)
{
    OfferTable t;  // Jh Jd 4c 7s 9h
    t.AnswerYes("As");
    // Position 2 is offered the dealer's card and two of the hand's before Qs; position 3 the
    // new Qs and the hand's 4c before Jh (position 1's old card, which may come back); position
    // 4 gets Kd; position 5 is offered Kd again before 2c.
    t.QueueCards(QStringLiteral("As Jd 9h Qs Qs 4c Jh Kd Kd 2c"));
    // Picking position 2 fills positions 2 to 5 from the queue, skipping each refused card: Qs is
    // code 51, Jh 11, Kd 26 and 2c 28.
    ToggleHold(t.game, 2);
    EXPECT_EQ(t.state.round.iHand(2), 51);
    EXPECT_EQ(t.state.round.iHand(3), 11);
    EXPECT_EQ(t.state.round.iHand(4), 26);
    EXPECT_EQ(t.state.round.iHand(5), 28);
    EXPECT_EQ(t.table.HandPos(5).picture, 128);
    EXPECT_TRUE(t.host.randoms.empty());

    for (const char* game : {"jb85", "dw", "jp"}) {
        for (int round = 0; round < 100; ++round) {
            OfferTable r(game, "Kh Kd Kc 7s 9h");
            // No cards are queued here, so the dealer's card and the picks are whatever the host
            // draws.
            r.state.bSoundEffects = false;
            ReleaseControl(r.game, TableControl::imgDoubleUp, kOnYes);
            // The set starts with the dealer's card and the four finished cards still at positions
            // 2 to 5; nine distinct values after the picks mean no pick repeated any of these or
            // another pick, though position 1's old card may return.
            std::set<int> seen{r.state.round.iHand(1), r.state.round.iHand(2), r.state.round.iHand(3), r.state.round.iHand(4),
                               r.state.round.iHand(5)};
            ToggleHold(r.game, 3);
            for (int i = 2; i <= 5; ++i)
                seen.insert(r.state.round.iHand(i));
            EXPECT_EQ(seen.size(), 9u) << game;
        }
    }
}

}  // namespace
}  // namespace qn::test
