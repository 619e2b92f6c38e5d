// Decisions a player of each new family knows: the kicker games keep or chase the kicker, and a
// bonus game's low pair beats four to an inside straight. The engine finds them from the pays
// alone, so a wrong row code or category for a split four shows here.

#include "StrategyTestHelpers.h"
#include "strategy/HoldValues.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <random>

namespace qn::test {
namespace {

struct Decision {
    const char* game;
    const char* deal;
    const char* bestHold;  // as `holds` prints it
};

void PrintTo(const Decision& d, std::ostream* os)
{
    *os << d.game << ": " << d.deal;
}

class LibraryDecisionTest : public ::testing::TestWithParam<Decision> {};

TEST_P(LibraryDecisionTest, BestHoldIsThePlayersKnownOne)
{
    const Decision& d = GetParam();
    const GameType type = GameTypeWithId(QString::fromLatin1(d.game));
    const FiveCards deal = Deal(d.deal);
    const HoldValue best = HoldEvaluator(type, kMaxCoins).RankedHolds(deal).front();
    EXPECT_EQ(HoldText(deal, best.held), QLatin1String(d.bestHold));
}

INSTANTIATE_TEST_SUITE_P(
    Families, LibraryDecisionTest,
    ::testing::Values(
        // Four aces with a king: throw the king for a chance at the 400-a-coin kicker.
        Decision{"ddb96", "Ah Ad Ac As Kh", "Ah Ad Ac As --"},
        // Four aces with a 3 already pay the kicker: keep all five.
        Decision{"ddb96", "Ah Ad Ac As 3h", "Ah Ad Ac As 3h"},
        // In Triple Double Bonus three aces with a kicker are worth keeping the kicker.
        Decision{"tdb97", "Ah Ad Ac 2s 9h", "Ah Ad Ac 2s --"},
        // Bonus Poker: a low pair, not four to an inside straight.
        Decision{"bp85", "3h 3d 4c 5s 7d", "3h 3d -- -- --"},
        // Tens or Better: a pair of tens is a paying hand to keep, no draw to the ace.
        Decision{"tob65", "Th Td 4c 8s Ah", "Th Td -- -- --"},
        // Double Joker: a dealt natural royal is kept whole.
        Decision{"djp", "Ts Js Qs Ks As", "Ts Js Qs Ks As"},
        // Aces and Eights: three eights, the kicker thrown.
        Decision{"ae85", "8h 8d 8c 2s 9h", "8h 8d 8c -- --"}));

// Double Joker: whatever else is dealt, both Jokers are kept (the second Joker is code 53).
TEST(DoubleJokerDecisions, BothJokersAreAlwaysKept)
{
    const GameType type = GameTypeWithId(u"djp");
    const HoldEvaluator evaluator(type, kMaxCoins);
    std::mt19937 random(33);
    for (int trial = 0; trial < 300; ++trial) {
        FiveCards deal = RandomDeal(type, random);
        deal[1] = kJoker;
        deal[3] = kSecondJoker;
        if (std::count_if(deal.begin(), deal.end(), [](int16_t code) { return IsJoker(code); }) != 2)
            continue;  // a Joker was dealt elsewhere too: not five different cards
        const unsigned held = evaluator.BestHold(deal).held;
        EXPECT_EQ(held & 0b01010u, 0b01010u) << HoldText(deal, held).toStdString();
    }
}

}  // namespace
}  // namespace qn::test
