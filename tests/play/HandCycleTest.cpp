// A hand is lit but neither paid nor counted at the deal; the draw counts it, pays it into the
// credits with its tune, and DoFinishUp returns the table to between hands.

#include "play/HandCycle.h"

#include "play/Betting.h"
#include "rules/GameVariants.h"
#include "support/TablePlay.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>
#include <numeric>

namespace qn::test {
namespace {

int CountedHands(const GameState& s)
{
    return std::accumulate(s.udtHandCount.begin(), s.udtHandCount.end(), int64_t{0});
}

void ExpectRowLit(const Table& t, int label, int top)
{
    EXPECT_TRUE(t.WinHighlight.visible);
    EXPECT_EQ(t.WinHighlight.picture, label);
    EXPECT_EQ(t.WinHighlight.geometry.left, 57);
    EXPECT_EQ(t.WinHighlight.geometry.top, top);
}

struct WholeHand {
    const char* game;
    const char* dealt;
    int dealLabel, dealTop;  // the made hand lit at the deal
    std::initializer_list<int> holds;
    const char* drawn;
    int drawLabel, drawTop;
    int16_t tune;
    HandCategory category;
    int64_t pays;  // with five coins
};

TEST(HandCycle, WholeHandInEachGame)
{
    // The same deal, holds and draw give a full house in both jb85 and jb96, but it pays 40 in one
    // and 45 in the other. So the pay table is what differs, not how the hand is judged.
    for (const WholeHand& c : {
             WholeHand{"jb85", "Jh Jd 4c 7s 9h", 3013, 146, {1, 2}, "Js 4d 4h", 3008, 76, 16, FullHouse, 40},
             WholeHand{"jb96", "Jh Jd 4c 7s 9h", 3013, 146, {1, 2}, "Js 4d 4h", 3008, 76, 16, FullHouse, 45},
             WholeHand{"dw", "2h 2d 9c Ks 7h", 3007, 160, {1, 2}, "5h 5s 9d", 3006, 104, 13, FourOfAKind, 25},
             WholeHand{"jp", "Jk Kh 4c 7s 9h", 3012, 174, {1, 2}, "Kd Ks 9d", 3006, 90, 14, FourOfAKind, 100},
         }) {
        SCOPED_TRACE(c.game);
        // The table starts with 100 credits and PlayMax takes five of them. That gives the 95
        // checked after the deal and 95 + pays after the draw, e.g. 95 + 40 = 135 for jb85.
        PlayTable t(c.game, 100);
        t.QueueCards(QString::fromLatin1(c.dealt));
        PlayMax(t.game);

        // After the deal the hand waits for the draw. It is lit but not yet counted, paid or added
        // to the statistics. Betting is closed, and only Draw, the cards and the Hold buttons can
        // be used.
        EXPECT_EQ(t.state.round.iGameState, kDrawPending);
        ExpectRowLit(t.table, c.dealLabel, c.dealTop);
        EXPECT_EQ(t.state.vPoints, 95);
        EXPECT_EQ(PaidShown(t.table), QStringLiteral("0000"));
        EXPECT_EQ(CountedHands(t.state), 0);
        EXPECT_EQ(t.state.vHandsPlayed, 0);
        EXPECT_EQ(t.state.vHandsWon + t.state.vAmtWon + t.state.vAmtPlayed, 0);
        EXPECT_EQ(t.table.Deal.picture, pic::DrawNormal);
        EXPECT_TRUE(t.table.Deal.enabled);
        EXPECT_EQ(t.table.Bet1.picture, pic::Bet1Disabled);
        EXPECT_EQ(t.table.MaxBet.picture, pic::MaxBetDisabled);
        EXPECT_FALSE(t.table.CashOut.enabled);
        for (int i = 1; i <= 5; ++i)
            EXPECT_TRUE(t.table.HandPos(i).enabled && t.table.Hold(i).enabled);
        EXPECT_TRUE(t.host.sounds.empty());  // a fresh table turns no card down
        EXPECT_FALSE(t.table.busy);

        // Keeps the cards at the two held positions so the draw can be shown to leave them where
        // they were. The three queued cards fill positions 3 to 5.
        const int16_t kept1 = t.state.round.iHand(1), kept2 = t.state.round.iHand(2);
        t.HoldPositions(c.holds);
        t.QueueCards(QString::fromLatin1(c.drawn));
        DealOrDraw(t.game);

        EXPECT_EQ(t.state.round.iHand(1), kept1);
        EXPECT_EQ(t.state.round.iHand(2), kept2);
        ExpectRowLit(t.table, c.drawLabel, c.drawTop);
        // The Paid meter shows four zero-padded digits, so a pay of 40 reads "0040".
        EXPECT_EQ(t.state.round.vAmtPaid, c.pays);
        EXPECT_EQ(PaidShown(t.table), QStringLiteral("%1").arg(c.pays, 4, 10, QLatin1Char('0')));
        EXPECT_EQ(t.state.vPoints, 95 + c.pays);
        EXPECT_EQ(CreditsShown(t.table), QStringLiteral("%1").arg(95 + c.pays, 4, 10, QLatin1Char('0')));
        // One hand is counted, in the category of the final hand rather than the one lit at the
        // deal. In jb85, for example, Jacks are lit at the deal but the full house is counted.
        EXPECT_EQ(t.state.udtHandCount[c.category], 1);
        EXPECT_EQ(CountedHands(t.state), 1);
        EXPECT_EQ(t.state.vHandsPlayed, 1);
        EXPECT_EQ(t.state.vHandsWon, 1);
        // The five coins reach vAmtPlayed only at the draw, even though the credits dropped at the
        // deal.
        EXPECT_EQ(t.state.vAmtPlayed, 5);
        EXPECT_EQ(t.state.vAmtWon, c.pays);
        EXPECT_TRUE(t.state.bChange);
        // Three discards turned down, the hand's tune to its end, the coins dropping.
        EXPECT_EQ(t.host.SoundIds(), (QList<int16_t>{3, 3, 3, c.tune, 1}));
        // The waited flag must be set for the tune alone, so the discard and coin sounds never
        // hold play up.
        for (const PlayedSound& s : t.host.sounds)
            EXPECT_EQ(s.waited, s.sound == c.tune) << s.sound;

        // Back between hands, Cash Out returns with its normal picture. The held signs on
        // positions 1 and 2 stay lit after the draw.
        t.ExpectBetweenHands();
        EXPECT_TRUE(t.table.CashOut.enabled);
        EXPECT_EQ(t.table.CashOut.picture, pic::CashOutNormal);
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(t.table.Hold(i).picture, i <= 2 ? pic::IndicatorHeld : pic::IndicatorUnlit) << i;
    }
}

struct RoyalCase {
    const char* game;
    int coins;
    int64_t pays;
};

TEST(HandCycle, NaturalRoyalFlushPays4000WithFiveCoinsInEveryGame)
{
    // At five coins a royal pays 4000 in all four games. At four coins it pays 1000 in three games
    // and 1600 in jp, so the five-coin pay is not four-coin pay scaled per coin.
    for (const RoyalCase& c : {RoyalCase{"jb85", 5, 4000}, RoyalCase{"jb96", 5, 4000}, RoyalCase{"dw", 5, 4000},
                               RoyalCase{"jp", 5, 4000}, RoyalCase{"jb85", 4, 1000}, RoyalCase{"jb96", 4, 1000},
                               RoyalCase{"dw", 4, 1000}, RoyalCase{"jp", 4, 1600}}) {
        SCOPED_TRACE(testing::Message() << c.game << " " << c.coins);
        // With only 10 credits the expected balance is 10 - coins + pays, e.g. 10 - 4 + 1600 =
        // 1606 in jp at four coins.
        PlayTable t(c.game, 10);
        t.QueueCards(QStringLiteral("Ah Th Jh Qh Kh"));
        for (int i = 0; i < c.coins; ++i)
            BetOne(t.game);
        // Only a bet under five coins needs DealOrDraw to deal, because the fifth BetOne deals the
        // hand by itself.
        if (c.coins < 5)
            DealOrDraw(t.game);
        ExpectRowLit(t.table, 3000, 35);
        // Holding all five means the draw replaces nothing. The sounds are then just the royal's
        // tune and the coins, with no discards.
        t.HoldPositions({1, 2, 3, 4, 5});
        DealOrDraw(t.game);

        EXPECT_EQ(t.state.vAmtWon, c.pays);
        EXPECT_EQ(t.state.vPoints, 10 - c.coins + c.pays);
        EXPECT_EQ(t.state.udtHandCount[RoyalFlush], 1);
        EXPECT_EQ(t.host.SoundIds(), (QList<int16_t>{19, 1}));
    }
}

// discards is the number of cards turned down at the draw. Those are the only sounds expected when
// nothing is paid.
struct NoPayCase {
    const char* game;
    const char* dealt;
    std::initializer_list<int> holds;
    const char* drawn;
    int discards;
};

TEST(HandCycle, DrawsThatPayNothingCountOnlyThePlayedHand)
{
    for (const NoPayCase& c : {
             // Jacks lit at the deal, all five thrown away.
             NoPayCase{"jb85", "Jh Jd 4c 7s 9h", {}, "2c 3d 5h 8s Tc", 5},
             // Two pair is no win in Deuces Wild.
             NoPayCase{"dw", "5h 5d 9c 9s Kh", {1, 2, 3, 4, 5}, "", 0},
         }) {
        SCOPED_TRACE(c.game);
        PlayTable t(c.game, 100);
        t.QueueCards(QString::fromLatin1(c.dealt));
        PlayMax(t.game);
        t.HoldPositions(c.holds);
        t.QueueCards(QString::fromLatin1(c.drawn));
        // A losing draw still counts the hand as played, with its five coins. It adds nothing to
        // udtHandCount, the wins or the credits, and it takes down the highlight the deal lit.
        DealOrDraw(t.game);

        EXPECT_FALSE(t.table.WinHighlight.visible);
        EXPECT_EQ(t.state.round.vAmtPaid, 0);
        EXPECT_EQ(PaidShown(t.table), QStringLiteral("0000"));
        EXPECT_EQ(t.state.vPoints, 95);
        EXPECT_EQ(CountedHands(t.state), 0);
        EXPECT_EQ(t.state.vHandsPlayed, 1);
        EXPECT_EQ(t.state.vHandsWon, 0);
        EXPECT_EQ(t.state.vAmtWon, 0);
        EXPECT_EQ(t.state.vAmtPlayed, 5);
        EXPECT_EQ(t.host.sounds.size(), static_cast<std::size_t>(c.discards));  // no tune, no coins
        t.ExpectBetweenHands();
    }
}

TEST(HandCycle, TheLastCreditsLostLeaveNoBetPossible)
{
    // Five credits cover exactly one maximum bet. Holding a losing hand whole leaves zero credits.
    PlayTable t("jb85", 5);
    t.QueueCards(QStringLiteral("2c 3d 5h 8s Tc"));
    PlayMax(t.game);
    t.HoldPositions({1, 2, 3, 4, 5});
    DealOrDraw(t.game);
    EXPECT_EQ(t.state.vPoints, 0);
    t.ExpectBetweenHands();  // Bet 1, Play Max and Cash Out unavailable
}

TEST(HandCycle, HoldToggleFlipsTheHeldSign)
{
    PlayTable t("jb85");
    t.QueueCards(QStringLiteral("2c 3d 5h 8s Tc"));
    PlayMax(t.game);
    // The held flag on position 3 starts clear, and each ToggleHold flips both the flag and its
    // picture.
    for (bool held : {true, false, true}) {
        ToggleHold(t.game, 3);
        EXPECT_EQ(t.state.round.bHeld(3), held);
        EXPECT_EQ(t.table.Hold(3).picture, held ? pic::IndicatorHeld : pic::IndicatorUnlit);
    }
    // Toggling one position leaves the others untouched.
    EXPECT_FALSE(t.state.round.bHeld(2));

    // The next deal starts with no card held.
    t.QueueCards(QStringLiteral("Ah Ad 4h 4d"));
    DealOrDraw(t.game);
    t.QueueCards(QStringLiteral("Kc Kd 6h 6d 7c"));
    // The fresh deal must clear every hold flag and sign, including position 3, which was held
    // through the last draw.
    PlayMax(t.game);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(t.state.round.bHeld(i));
        EXPECT_EQ(t.table.Hold(i).picture, pic::IndicatorUnlit);
    }
}

TEST(HandCycle, AFaultWhileDrawingIsReportedAndTheHandStillEnds)
{
    PlayTable t("jb85");
    t.QueueCards(QStringLiteral("Jh Jd 4c 7s 9h"));
    PlayMax(t.game);
    // With four positions held, only position 5 is turned down at the draw, and that is the step
    // made to fail.
    t.HoldPositions({1, 2, 3, 4});
    t.state.iDeckBase = 900;  // no card back has this number: turning card 5 down fails
    DealOrDraw(t.game);

    // The failure is reported once, as a warning titled with the command and carrying the error
    // number and text.
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text, QStringLiteral("326: Resource with this identifier not found"));
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("Deal or Draw"));
    EXPECT_EQ(t.host.messages[0].icon, MsgIcon::Warning);
    // The hand on the table is scored, paid and finished as it stands.
    EXPECT_EQ(t.state.vHandsPlayed, 1);
    // The pair of Jacks pays 5 on the 5 bet, so the credits come back to 100.
    EXPECT_EQ(t.state.vPoints, 100);
    t.ExpectBetweenHands();
}

TEST(DoFinishUp, RefusesValuesOutsideTheCardRangeAndChangesNothing)
{
    // Each pair carries one value that is refused, 53 or -2, and it is tried in both the dealer
    // and the player argument.
    for (auto [dealer, player] : {std::pair{53, -1}, {-1, 53}, {-2, 5}, {5, -2}}) {
        PlayTable t("jb85");
        t.QueueCards(QStringLiteral("Jh Jd 4c 7s 9h"));
        PlayMax(t.game);
        // The whole state is copied after the deal, so any change made before the refusal would
        // show up.
        const GameState before = t.state;
        int d = dealer, p = player;
        DoFinishUp(t.game, d, p, 0);
        ASSERT_EQ(t.host.messages.size(), 1u);
        EXPECT_EQ(t.host.messages[0].text, QStringLiteral("Invalid parameter."));
        EXPECT_EQ(t.host.messages[0].title, QStringLiteral("DoFinishUp"));
        EXPECT_EQ(t.host.messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(t.state.round.iGameState, before.round.iGameState);
        EXPECT_EQ(t.state.vPoints, before.vPoints);
        EXPECT_EQ(t.state.vAmtPlayed, before.vAmtPlayed);
        EXPECT_EQ(t.state.round.iCoinsBet, before.round.iCoinsBet);
        // After the refusal the table still waits for the draw, with Deal available.
        EXPECT_TRUE(t.table.Deal.enabled);
    }
}

TEST(DoFinishUp, AFaultIsReportedAndEndsIt)
{
    PlayTable t("jb85");
    t.QueueCards(QStringLiteral("Jh Jd 4c 7s 9h"));
    PlayMax(t.game);
    // Setting bDoubleUpPlay means the finish runs with Double Up in play when it reaches the bad
    // position.
    t.state.bDoubleUpPlay = true;
    int dealer = 5, player = 9;
    DoFinishUp(t.game, dealer, player, 6);  // there is no sixth position
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text, QStringLiteral("9: Subscript out of range"));
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("Finishing up Hand"));
    // The fault is reported under its own title, and the round stays at kDrawPending.
    EXPECT_EQ(t.state.round.iGameState, kDrawPending);
}

}  // namespace
}  // namespace qn::test
