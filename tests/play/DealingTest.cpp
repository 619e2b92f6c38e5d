// Dealing never repeats a card of the old hand or of the table, deals the whole code range of the
// game, paces itself on the host's clock and turns discards face down with the card sound.

#include "play/Dealing.h"
#include "rules/Cards.h"
#include "support/TestGame.h"
#include "table/TableLayout.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace qn::test {
namespace {

void PutHand(GameState& s, std::initializer_list<int> codes)
{
    int i = 1;
    for (int code : codes)
        s.round.iHand(i++) = static_cast<int16_t>(code);
}

TEST(Dealing, FirstDealFromCardBacksTurnsNothingAndDealsFive)
{
    TestGame t;
    UseGame(t.game, QStringLiteral("jb85"));
    t.state.bSoundEffects = true;
    t.host.QueueCards({5, 18, 31, 44, 13});
    DealCards(t.game);

    const int16_t expected[] = {5, 18, 31, 44, 13};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(t.state.round.iHand(i), expected[i - 1]);
        EXPECT_EQ(t.table.HandPos(i).picture, 100 + expected[i - 1]);
        EXPECT_FALSE(t.state.round.bHeld(i));
        EXPECT_EQ(t.table.Hold(i).picture, pic::IndicatorUnlit);
    }
    EXPECT_TRUE(t.host.sounds.empty());
    EXPECT_EQ(t.host.totalWaited, 5u * 50u);
}

TEST(Dealing, NoCardOfTheOldHandOrTheTableComesBack)
{
    TestGame t;
    UseGame(t.game, QStringLiteral("jb85"));
    t.state.bSoundEffects = true;
    PutHand(t.state, {1, 2, 3, 4, 5});
    t.state.round.iGameState = kDrawPending;
    t.state.round.bHeld(2) = true;
    t.state.round.bHeld(4) = true;
    // Position 1 is offered a discarded card (3), a held card (4), a card of the old hand (1)
    // before 20; position 3 is offered 20 again (now on the table) before 21; position 5 gets 22.
    t.host.QueueCards({3, 4, 1, 20, 20, 21, 22});
    DealCards(t.game);

    EXPECT_EQ(t.state.round.iHand(1), 20);
    EXPECT_EQ(t.state.round.iHand(2), 2);
    EXPECT_EQ(t.state.round.iHand(3), 21);
    EXPECT_EQ(t.state.round.iHand(4), 4);
    EXPECT_EQ(t.state.round.iHand(5), 22);
    EXPECT_TRUE(t.state.round.bHeld(2));  // a draw keeps the holds
    EXPECT_EQ(t.host.SoundIds(), (QList<int16_t>{3, 3, 3}));
    for (const PlayedSound& s : t.host.sounds)
        EXPECT_FALSE(s.waited);
    EXPECT_EQ(t.host.totalWaited, 3u * 100u + 5u * 50u);
}

TEST(Dealing, AllHeldDrawTurnsAndDrawsNothingButStillPauses)
{
    TestGame t;
    UseGame(t.game, QStringLiteral("jb85"));
    PutHand(t.state, {7, 8, 9, 10, 11});
    t.state.round.iGameState = kDrawPending;
    for (int i = 1; i <= 5; ++i)
        t.state.round.bHeld(i) = true;
    const double untouched = 0.99;
    t.host.randoms.push_back(untouched);
    DealCards(t.game);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(t.state.round.iHand(i), 6 + i);
    EXPECT_EQ(t.host.randoms.size(), 1u);
    EXPECT_EQ(t.host.totalWaited, 250u);
}

// A new deal comes from the full deck, so the last hand's five cards come back as often as any
// others (5 x 5 / N a deal); the draw replaces discards from the cards this hand did not deal.
TEST(Dealing, NewDealsComeFromTheFullDeckAndDrawsNeverRepeatADealtCard)
{
    for (const char* id : {"jb85", "dw", "jp"}) {
        TestGame t;
        UseGame(t.game, QString::fromLatin1(id));
        const double deckSize = DeckOf(t.state.round).size();
        const int deals = 4000;
        int cardsBack = 0;
        std::set<int> last;
        for (int round = 0; round < deals; ++round) {
            t.state.round.iGameState = kNoHandInProgress;
            DealCards(t.game);
            std::set<int> dealt;
            for (int i = 1; i <= 5; ++i) {
                ASSERT_TRUE(IsCardCode(t.state.round.iHand(i)));
                dealt.insert(t.state.round.iHand(i));
                cardsBack += last.count(t.state.round.iHand(i)) > 0;
            }
            ASSERT_EQ(dealt.size(), 5u);

            t.state.round.iGameState = kDrawPending;
            for (int i = 1; i <= 5; ++i)
                t.state.round.bHeld(i) = (round >> i) % 2 == 1;
            DealCards(t.game);
            std::set<int> after;
            for (int i = 1; i <= 5; ++i) {
                after.insert(t.state.round.iHand(i));
                if (!t.state.round.bHeld(i)) {
                    ASSERT_FALSE(dealt.count(t.state.round.iHand(i))) << id << " drew a dealt card back";
                }
            }
            ASSERT_EQ(after.size(), 5u);
            last = after;
        }
        // The cards back per deal follow a hypergeometric law: mean 25 / N, variance about 0.4.
        const double expected = deals * 25.0 / deckSize;
        const double spread = std::sqrt(deals * 5 * (5 / deckSize) * (1 - 5 / deckSize) * (deckSize - 5) / (deckSize - 1));
        EXPECT_NEAR(cardsBack, expected, 4 * spread) << id;
    }
}

TEST(Dealing, CodeRangeOfEachGame)
{
    TestGame jp;
    UseGame(jp.game, QStringLiteral("jp"));
    jp.host.QueueCards({0, 52}, true);
    EXPECT_EQ(DrawRandomCode(jp.game), kJoker);
    EXPECT_EQ(DrawRandomCode(jp.game), 52);

    // The extremes of the random source still give cards 1..52 outside Joker Poker.
    TestGame jacks;
    UseGame(jacks.game, QStringLiteral("jb96"));
    jacks.host.randoms = {0.0, 0.9999999999};
    EXPECT_EQ(DrawRandomCode(jacks.game), 1);
    EXPECT_EQ(DrawRandomCode(jacks.game), 52);
}

TEST(Dealing, CardPicturesFollowDeckAndWildDeuces)
{
    TestGame t;
    UseGame(t.game, QStringLiteral("dw"));
    ShowCardAt(t.game, 1, 28);
    EXPECT_EQ(t.table.HandPos(1).picture, 328);
    t.state.iDeckBase = kBlueDeck;
    ShowCardAt(t.game, 1, 28);
    EXPECT_EQ(t.table.HandPos(1).picture, 428);

    UseGame(t.game, QStringLiteral("jb85"));
    ShowCardAt(t.game, 2, 28);
    EXPECT_EQ(t.table.HandPos(2).picture, 228);
    ShowCardAt(t.game, 3, kJoker);
    EXPECT_EQ(t.table.HandPos(3).picture, 253);
    ShowCardAt(t.game, 4, kSecondJoker);  // a deck's second Joker shows the same picture
    EXPECT_EQ(t.table.HandPos(4).picture, 253);
    EXPECT_THROW(ShowCardAt(t.game, 3, 54), GameError);
    EXPECT_THROW(ShowCardAt(t.game, 6, 1), GameError);
}

TEST(Pause, WaitsTheConvertedAmountOnTheFakeClock)
{
    struct Case {
        int32_t amount;
        const char* unit;
        uint32_t waited;
    };
    for (const Case& c : {Case{2, "seconds", 2000}, Case{50, "Milliseconds", 50},
                          Case{3, "anything", 3}, Case{1, "MINUTES", 60000},
                          Case{1, "Hours", 3600000}, Case{0, "DAYS", 0},
                          Case{30, "days", 30}}) {  // 30 days overflows 32 bits: taken as ms
        TestGame t;
        Pause(t.game.host, c.amount, QString::fromLatin1(c.unit));
        EXPECT_EQ(t.host.totalWaited, c.waited) << c.amount << " " << c.unit;
    }
}

}  // namespace
}  // namespace qn::test
