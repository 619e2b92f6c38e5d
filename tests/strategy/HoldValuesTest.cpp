// Every hold's value equals the plain evaluation of all its draws, the best hold is the one a
// player of each game knows, and the bet changes the values exactly as the pay table says.

#include "rules/Cards.h"
#include "rules/GameVariants.h"
#include "strategy/HoldValues.h"
#include "strategy/PlainHoldValues.h"
#include "StrategyTestHelpers.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

TEST(HoldValues, EqualThePlainEvaluationOfEveryDraw)
{
    std::mt19937 random(13);
    for (GameType type : AllGameTypes()) {
        const HoldEvaluator evaluator(type, 5);
        // A deal costs the plain way 2.6 million evaluations, so one of each game.
        for (int trial = 0; trial < 1; ++trial) {
            const FiveCards deal = RandomDeal(type, random);
            const AllHolds fast = evaluator.HoldsByMask(deal);
            const AllHolds plain = PlainHoldsByMask(type, 5, PayTableFor(type), deal);
            for (std::size_t held = 0; held < fast.size(); ++held) {
                SCOPED_TRACE(GameTypeId(type).toStdString() + " " + HoldText(deal, held).toStdString());
                EXPECT_EQ(fast[held].held, plain[held].held);
                EXPECT_EQ(fast[held].draws, plain[held].draws);
                EXPECT_EQ(fast[held].endings, plain[held].endings);
                EXPECT_EQ(fast[held].winSum, plain[held].winSum);
                EXPECT_EQ(fast[held].winSquareSum, plain[held].winSquareSum);
            }
        }
    }
}

struct DecisionCase {
    const char* game;
    const char* deal;
    const char* best;
};

void PrintTo(const DecisionCase& c, std::ostream* os)
{
    *os << c.game << " " << c.deal;
}

class BestHoldTest : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(BestHoldTest, IsTheOneAPlayerKnows)
{
    const DecisionCase& c = GetParam();
    const GameType type = *GameTypeFromId(QString::fromLatin1(c.game));
    const FiveCards deal = Deal(c.deal);
    const AllHolds ranked = HoldEvaluator(type, 5).RankedHolds(deal);
    EXPECT_EQ(HoldText(deal, ranked[0].held).toStdString(), c.best);
}

INSTANTIATE_TEST_SUITE_P(
    Decisions, BestHoldTest,
    ::testing::Values(
        // Four to a royal beats a made flush; a made straight flush and a made full house stay.
        DecisionCase{"jb96", "Ah Kh Qh Jh 3h", "Ah Kh Qh Jh --"},
        DecisionCase{"jb96", "9s Ts Js Qs Ks", "9s Ts Js Qs Ks"},
        DecisionCase{"jb85", "7c 7d Kh Ks 7s", "7c 7d Kh Ks 7s"},
        // A low pair beats a four-card open straight in the Jacks games.
        DecisionCase{"jb96", "5c 5d 6h 7s 8c", "5c 5d -- -- --"},
        // Deuces Wild: the deuces alone rather than a wild three of a kind's odd cards.
        DecisionCase{"dw", "2h 2d 7c 9s Kh", "2h 2d -- -- --"},
        // Joker Poker: the Joker with a low pair is three of a kind, kept over the Joker alone.
        DecisionCase{"jp", "Jk 4c 4d 9s Qh", "Jk 4c 4d -- --"}));

TEST(HoldValues, WildCardsAreNeverDrawnAway)
{
    // A deuce in Deuces Wild and the Joker in Joker Poker are worth more than anything drawn for
    // them, so the best hold keeps every one.
    std::mt19937 random(7);
    for (GameType type : {GameTypeWithId(u"dw"), GameTypeWithId(u"jp")}) {
        const HoldEvaluator evaluator(type, 5);
        int dealsWithWild = 0;
        while (dealsWithWild < 200) {
            const FiveCards deal = RandomDeal(type, random);
            unsigned wild = 0;
            for (std::size_t position = 0; position < deal.size(); ++position)
                if (type == GameTypeWithId(u"dw") ? IsDeuce(deal[position]) : deal[position] == kJoker)
                    wild |= 1u << position;
            if (wild == 0)
                continue;
            ++dealsWithWild;
            const HoldValue best = evaluator.BestHold(deal);
            EXPECT_EQ(best.held & wild, wild) << HoldText(deal, best.held).toStdString();
        }
    }
}

TEST(HoldValues, TheJokerRoyalPaysFourThousandOnlyAtFiveCoins)
{
    // Four to the royal in Joker Poker: one draw of 48 makes the natural royal. Per coin bet the
    // other draws pay the same at four and five coins; the royal pays 4 x 400 and 4000.
    const FiveCards deal = Deal("As Ks Qs Js 3d");
    const HoldValue four = HoldEvaluator(GameTypeWithId(u"jp"), 4).ValueOf(deal, 0b01111);
    const HoldValue five = HoldEvaluator(GameTypeWithId(u"jp"), 5).ValueOf(deal, 0b01111);
    ASSERT_EQ(five.endings[rank::NaturalRoyalFlush], 1);
    EXPECT_EQ(five.winSum * 4 - four.winSum * 5, (4000 - 5 * 400) * 4);
}

TEST(HoldValues, EqualValuesAreOrderedByVarianceThenCardsKeptThenPosition)
{
    // Holds built by hand: the same mean over different numbers of draws is a tie, which the
    // variance, then the cards kept, then the leftmost held position settle.
    HoldValue left{};
    left.held = 0b00011;
    left.draws = 1081;
    left.winSum = 2162;
    left.winSquareSum = 4324;  // every draw wins 2: no variance
    HoldValue right = left;
    right.held = 0b00101;
    EXPECT_TRUE(IsBetterHold(left, right));
    EXPECT_FALSE(IsBetterHold(right, left));
    HoldValue moreCards = left;
    moreCards.held = 0b11100;
    moreCards.draws = 47;
    moreCards.winSum = 94;
    moreCards.winSquareSum = 188;
    EXPECT_TRUE(IsBetterHold(moreCards, left));
    HoldValue steadier = right;
    steadier.winSquareSum = 4324;
    left.winSquareSum = 4325;  // same mean, a little spread
    EXPECT_TRUE(IsBetterHold(steadier, left));
    EXPECT_FALSE(IsBetterHold(left, left));
}

}  // namespace
}  // namespace qn::test
