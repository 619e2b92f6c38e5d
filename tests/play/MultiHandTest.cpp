// Several hands from one deal: every extra hand keeps the player's holds and draws from its own
// copy of the deck without the dealt cards; the round pays and counts every hand, costs its coins
// on every hand, never offers Double Up, and the number of hands is a setting mended when junk.

#include "app/OptionsMenu.h"
#include "app/PrepareMainWindow.h"
#include "app/TableAccessibleItems.h"
#include "files/SettingsEntries.h"
#include "play/Betting.h"
#include "play/ExtraHands.h"
#include "play/HandCycle.h"
#include "rules/Cards.h"
#include "rules/ReadCards.h"
#include "support/TablePlay.h"
#include "table/ExtraHandsLayout.h"
#include "table/SoundNumbers.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <deque>

namespace qn::test {
namespace {

FiveCards Cards(const char* names)
{
    return Hand(QString::fromLatin1(names));
}

TEST(MultiHand, ExtraHandKeepsHoldsAndDrawsNoDealtCard)
{
    const Deck deck(*GameTypeWithId(u"jb85")->family);
    qn::Hand dealt{Cards("Jh Jd 4c 7s 9h"), 0};
    dealt.Hold(1, true);
    dealt.Hold(2, true);
    // Each index is asked for in turn: dealt cards, and a card the hand already drew, must be
    // drawn again; nothing of another hand is out.
    const auto indexOf = [&deck](int code) {
        for (int i = 0; i < deck.size(); ++i)
            if (deck.CardAt(i) == code)
                return i;
        return -1;
    };
    const FiveCards picks = Cards("4c 9h 7s Js 2c");
    std::deque<int> indexes{indexOf(picks[0]), indexOf(picks[1]), indexOf(picks[3]), indexOf(picks[2]),
                            indexOf(picks[3]), indexOf(picks[4]), indexOf(picks[4]), indexOf(*ParseCard(QStringLiteral("3d")))};
    const auto randomBelow = [&indexes](int) {
        const int i = indexes.front();
        indexes.pop_front();
        return i;
    };
    const qn::Hand drawn = DrawExtraHand(dealt, deck, randomBelow);
    EXPECT_EQ(drawn.cards, Cards("Jh Jd Js 2c 3d"));
    EXPECT_EQ(drawn.held, dealt.held);
    EXPECT_TRUE(indexes.empty());
}

// Deals Jh Jd 4c 7s 9h at five coins a hand, holds the Jacks and draws: the player's three cards
// first, then each extra hand's three.
struct ThreeHandRound : PlayTable {
    explicit ThreeHandRound(int16_t credits = 100) : PlayTable("jb85", credits)
    {
        if (!state.bDoubleUp)
            ToggleDoubleUp(game.menus, state);
        ChooseHands(game, 3);
        QueueCards(QStringLiteral("Jh Jd 4c 7s 9h"));
        PlayMax(game);
        HoldPositions({1, 2});
        // Js and 4d come up in two hands: each hand draws from its own deck.
        QueueCards(QStringLiteral("Js 4d 4h  2c 3d 8s  Js 4d 4s"));
        DealOrDraw(game);
    }
};

TEST(MultiHand, RoundPaysAndCountsEveryHand)
{
    ThreeHandRound t;
    ASSERT_EQ(t.state.round.hands.size(), 3u);
    EXPECT_EQ(t.state.round.hands[1].hand.cards, Cards("Jh Jd 2c 3d 8s"));
    EXPECT_EQ(t.state.round.hands[2].hand.cards, Cards("Jh Jd Js 4d 4s"));
    // Full house 40 + Jacks or Better 5 + full house 40.
    EXPECT_EQ(t.state.round.vAmtPaid, 85);
    EXPECT_EQ(PaidShown(t.table), QStringLiteral("0085"));
    EXPECT_EQ(t.state.vPoints, 100 - 15 + 85);
    EXPECT_EQ(t.state.vHandsPlayed, 3);
    EXPECT_EQ(t.state.vHandsWon, 3);
    EXPECT_EQ(t.state.vAmtPlayed, 15);
    EXPECT_EQ(t.state.vAmtWon, 85);
    EXPECT_EQ(t.state.udtHandCount[FullHouse], 2);
    EXPECT_EQ(t.state.udtHandCount[HighPair], 1);
    ASSERT_EQ(t.table.extraHands.size(), 2u);
    EXPECT_EQ(t.table.extraHands[1].win, 40);
    EXPECT_TRUE(t.table.extraHands[0].drawn);
    EXPECT_EQ(t.table.extraHands[1].cards[4], CardPicture(*ParseCard(QStringLiteral("4s")), kRedDeck, 0));
    ASSERT_FALSE(t.table.announcements.empty());
    EXPECT_EQ(t.table.announcements.back(), QStringLiteral("3 hands: 3 wins, paid 85"));
    // Each hand has its record, the player's first, as if played one after another from 100.
    const SessionHistory& history = t.game.session.history;
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history.handsFinished(), 3);
    const int fullHouse = EvaluateHand(Cards("Jh Jd Js 4d 4h"), HandRules{}).rank;
    const int jacks = EvaluateHand(Cards("Jh Jd 2c 3d 8s"), HandRules{}).rank;
    const struct {
        int32_t credits;
        int32_t win;
        int rankCode;
    } hands[] = {{135, 40, fullHouse}, {135, 5, jacks}, {170, 40, fullHouse}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(history[i].credits, hands[i].credits);
        EXPECT_EQ(history[i].win, hands[i].win);
        EXPECT_EQ(history[i].rankCode, hands[i].rankCode);
        EXPECT_EQ(history[i].bet, 5);
    }
}

TEST(MultiHand, ARoundShowsItsWholeWinAndCountsPastSixteenBits)
{
    PlayTable t("jb96", 1000);
    ChooseHands(t.game, 100);
    t.state.udtHandCount[FourOfAKind] = 32700;
    t.QueueCards(QStringLiteral("9h 9d 9c 9s 2h"));
    PlayMax(t.game);
    t.HoldPositions({1, 2, 3, 4, 5});
    DealOrDraw(t.game);

    // 100 hands of four of a kind at 25 a coin and five coins.
    EXPECT_EQ(t.state.round.vAmtPaid, 12500);
    EXPECT_EQ(PaidShown(t.table), QStringLiteral("12500"));
    EXPECT_EQ(t.state.vPoints, 1000 - 500 + 12500);
    EXPECT_EQ(t.state.udtHandCount[FourOfAKind], 32800);
    EXPECT_EQ(DescribeTable(t.table, t.state.round)[kFirstMeterItem + 1].name, QStringLiteral("Paid: 12,500"));
    EXPECT_EQ(t.table.announcements.back(), QStringLiteral("100 hands: 100 wins, paid 12,500"));
    EXPECT_TRUE(t.host.messages.empty());
}

TEST(MultiHand, EachHandIsAnAccessibleGroup)
{
    ThreeHandRound t;
    const AccessibleItems items = DescribeTable(t.table, t.state.round);
    const struct {
        int slot;
        const char* name;
    } hands[] = {{0, "Hand 1 of 3: Full House, paid 40"}, {1, "Hand 2 of 3: Jacks or Better, paid 5"},
                 {2, "Hand 3 of 3: Full House, paid 40"}};
    for (const auto& h : hands) {
        const AccessibleItem& item = items[static_cast<std::size_t>(kFirstHandGroupItem + h.slot)];
        EXPECT_EQ(item.name, QString::fromLatin1(h.name));
        EXPECT_TRUE(item.visible);
    }
    EXPECT_EQ(items[kFirstHandGroupItem + 2].description,
              QStringLiteral("Jack of Hearts, Jack of Diamonds, Jack of Spades, Four of Diamonds, Four of Spades"));
    EXPECT_FALSE(items[kFirstHandGroupItem + 3].visible);
}

TEST(MultiHand, HeldCardsShowInEveryHandBeforeTheDraw)
{
    PlayTable t("jb85");
    ChooseHands(t.game, 5);
    t.QueueCards(QStringLiteral("Jh Jd 4c 7s 9h"));
    PlayMax(t.game);
    t.HoldPositions({2});
    ASSERT_EQ(t.table.extraHands.size(), 4u);
    for (const ExtraHandPanel& panel : t.table.extraHands) {
        EXPECT_EQ(panel.cards[1], CardPicture(*ParseCard(QStringLiteral("Jd")), kRedDeck, 0));
        EXPECT_EQ(panel.cards[0], kRedDeck);
        EXPECT_FALSE(panel.drawn);
    }
}

TEST(MultiHand, NoDoubleUpAtMoreThanOneHand)
{
    ThreeHandRound t;
    EXPECT_TRUE(t.state.bDoubleUp);
    EXPECT_FALSE(t.state.bDoubleUpOffer);
    EXPECT_FALSE(t.table.imgDoubleUp.visible);
    EXPECT_EQ(t.state.round.iGameState, kNoHandInProgress);
    EXPECT_TRUE(t.game.menus.OptionsMenu_DoubleUp.checked);
    EXPECT_FALSE(t.game.menus.OptionsMenu_DoubleUp.enabled);

    ChooseHands(t.game, 1);
    EXPECT_TRUE(t.game.menus.OptionsMenu_DoubleUp.enabled);
    t.WinWithMaxBet(QStringLiteral("Jh Jd 4c 7s 9h"));
    EXPECT_TRUE(t.table.imgDoubleUp.visible);
}

struct CreditsCase {
    int hands;
    int16_t credits;
    bool betOffered;
    int coinsByPlayMax;
    int64_t leftByPlayMax;
};

TEST(MultiHand, ACoinCostsACreditOnEveryHand)
{
    for (const CreditsCase& c : {CreditsCase{3, 2, false, 0, 2}, CreditsCase{3, 7, true, 2, 1},
                                 CreditsCase{10, 100, true, 5, 50}, CreditsCase{100, 99, false, 0, 99},
                                 CreditsCase{1, 3, true, 3, 0}}) {
        SCOPED_TRACE(c.hands);
        PlayTable t("jb85", c.credits);
        ChooseHands(t.game, c.hands);
        EXPECT_EQ(t.table.Bet1.enabled, c.betOffered);
        EXPECT_EQ(t.table.MaxBet.enabled, c.betOffered);
        if (!c.betOffered)
            continue;
        PlayMax(t.game);
        EXPECT_EQ(t.state.round.iCoinsBet, c.coinsByPlayMax);
        EXPECT_EQ(t.state.vPoints, c.leftByPlayMax);
        EXPECT_EQ(t.state.round.iGameState, kDrawPending);
    }
    // Bet 1 deals once the credits no longer cover a coin on every hand.
    PlayTable t("jb85", 7);
    ChooseHands(t.game, 3);
    BetOne(t.game);
    EXPECT_EQ(t.state.vPoints, 4);
    EXPECT_EQ(t.state.round.iGameState, kNoHandInProgress);
    BetOne(t.game);
    EXPECT_EQ(t.state.vPoints, 1);
    EXPECT_EQ(t.state.round.iCoinsBet, 2);
    EXPECT_EQ(t.state.round.iGameState, kDrawPending);
}

TEST(MultiHand, HandsChangeOnlyBetweenHands)
{
    PlayTable t("jb85");
    t.QueueCards(QStringLiteral("2h 5d 9c Js 7h"));
    BetOne(t.game);
    ChooseHands(t.game, 10);
    EXPECT_EQ(t.state.round.iHandsPerRound, 1);
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text, QStringLiteral("Please finish the current hand before changing the number of hands."));
    PlayMax(t.game);
    ChooseHands(t.game, 10);
    EXPECT_EQ(t.state.round.iHandsPerRound, 1);
    t.HoldPositions({1, 2, 3, 4, 5});
    DealOrDraw(t.game);
    ChooseHands(t.game, 10);
    EXPECT_EQ(t.state.round.iHandsPerRound, 10);
    EXPECT_TRUE(t.game.menus.mnuHands(4).checked);
    EXPECT_FALSE(t.game.menus.mnuHands(1).checked);
    EXPECT_EQ(t.table.extraHands.size(), 9u);
}

struct SpeedCase {
    PlaySpeed speed;
    int hands;
    uint32_t waitedMs;  // the deal and the draw of a round
    int cardSounds;
};

TEST(MultiHand, SpeedPacesTheCardsAndTheReveal)
{
    // Normal: the draw turns five cards down (100 ms each) and deals five (50 ms each), as does
    // the deal (50 ms each); two extra hands are revealed 150 ms apart.
    for (const SpeedCase& c : {SpeedCase{PlaySpeed::Normal, 1, 1000, 5}, SpeedCase{PlaySpeed::Normal, 3, 1300, 5},
                               SpeedCase{PlaySpeed::Fast, 1, 245, 5}, SpeedCase{PlaySpeed::Fast, 3, 319, 5},
                               SpeedCase{PlaySpeed::Instant, 3, 0, 2}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.speed) << " at " << c.hands);
        PlayTable t("jb85");
        ChooseHands(t.game, c.hands);
        ChooseSpeed(t.state, t.game.menus, c.speed);
        EXPECT_TRUE(t.game.menus.mnuSpeed(static_cast<int>(c.speed) + 1).checked);
        t.QueueCards(QStringLiteral("2h 5d 9c Js 7h  3c 4c 6d 8s Ts"));
        const uint32_t before = t.host.totalWaited;
        PlayMax(t.game);
        DealOrDraw(t.game);
        EXPECT_EQ(t.host.totalWaited - before, c.waitedMs);
        const QList<int16_t> sounds = t.host.SoundIds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), sound::CardClick), c.cardSounds);
    }
}

struct StoredCase {
    const char* hands;
    const char* speed;
    int16_t handsPlayed;
    PlaySpeed speedPlayed;
    const char* handsSaved;
    const char* speedSaved;
};

TEST(MultiHand, StoredHandsAndSpeedMendedOnExit)
{
    for (const StoredCase& c : {StoredCase{"10", "fast", 10, PlaySpeed::Fast, "10", "Fast"},
                                StoredCase{" 100 ", "Instant", 100, PlaySpeed::Instant, "100", "Instant"},
                                StoredCase{"7", "slow", 1, PlaySpeed::Normal, "1", "Normal"},
                                StoredCase{"lots", "", 1, PlaySpeed::Normal, "1", "Normal"},
                                StoredCase{"-3", "2", 1, PlaySpeed::Normal, "1", "Normal"}}) {
        SCOPED_TRACE(c.hands);
        TestGame t;
        t.host.settings.Set("Options", "Hands", c.hands);
        t.host.settings.Set("Options", "Speed", c.speed);
        PrepareMainWindow(t.game);
        EXPECT_EQ(t.state.round.iHandsPerRound, c.handsPlayed);
        EXPECT_EQ(t.state.speed, c.speedPlayed);
        EXPECT_EQ(t.table.extraHands.size(), static_cast<std::size_t>(c.handsPlayed - 1));
        EXPECT_EQ(t.game.menus.OptionsMenu_DoubleUp.enabled, c.handsPlayed == 1);
        SaveGetRegEntries(t.game.host, t.game.menus, t.game.state, t.game.table, kSaveSettings);
        EXPECT_EQ(t.host.settings.Read(QStringLiteral("Options"), QStringLiteral("Hands")), QString::fromLatin1(c.handsSaved));
        EXPECT_EQ(t.host.settings.Read(QStringLiteral("Options"), QStringLiteral("Speed")), QString::fromLatin1(c.speedSaved));
    }
}

// The count of hands beside each pay row stands clear of the side banners and the pay table, on
// the table, in every game; the banners of long tables run right beside the pay rows. The
// player's multiplier plates stand clear of the banners too.
TEST(MultiHand, PayRowCountsLeaveTheBannersReadable)
{
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    for (GameType type : AllGameTypes()) {
        SCOPED_TRACE(type->id);
        TestGame t;
        ASSERT_TRUE(UseGame(t.game, QString::fromUtf8(type->id)));
        for (const PayRow& row : PayRowsOf(type)) {
            const Rect plate = PayRowHandsPlate(t.table, row.top);
            EXPECT_GE(plate.left, 0);
            EXPECT_GE(plate.width, 24) << "too narrow for \u00d7100";
            for (const Control* c : {&t.table.LabelLeft, &t.table.LabelRight, &t.table.GridLabel})
                EXPECT_FALSE(c->visible && overlap(plate, c->geometry)) << row.handName;
        }
        // The player's multiplier and what the hand earned stand beside the first card, clear of
        // the banner.
        const PlayerBadgeBoxes badge = PlayerBadgeBoxesOf(t.table);
        const Rect card = t.table.HandPos(1).geometry;
        for (const Rect& box : {badge.current, badge.next}) {
            EXPECT_FALSE(t.table.LabelLeft.visible && overlap(box, t.table.LabelLeft.geometry));
            EXPECT_GE(box.left, 0);
            EXPECT_LE(box.left + box.width, card.left);
            EXPECT_GE(box.top, card.top);
            EXPECT_LE(box.top + box.height, card.top + card.height);
        }
    }
}

}  // namespace
}  // namespace qn::test
