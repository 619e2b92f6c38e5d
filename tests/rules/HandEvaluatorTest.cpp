// Every hand evaluates to the right hand-rank code in each game, and every possible deal of each
// game is classified with the published category counts.

#include "play/Round.h"
#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"
#include "support/TestGame.h"
#include "tools/HandAnalyzer.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

struct RankCase {
    const char* game;
    const char* cards;
    int16_t expected;
};

void PrintTo(const RankCase& c, std::ostream* os)
{
    *os << c.game << " " << c.cards;
}

class RankTest : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankTest, EvaluatesToItsCode)
{
    const RankCase& c = GetParam();
    const GameType type = *GameTypeFromId(QString::fromLatin1(c.game));
    const FiveCards hand = Hand(QString::fromLatin1(c.cards));
    EXPECT_EQ(EvaluateHand(hand, type->family->rules).rank, c.expected)
        << c.game << " " << c.cards;
}

INSTANTIATE_TEST_SUITE_P(
    Hands, RankTest,
    ::testing::Values(
        // Jacks or Better: the smallest paying pair, straights at both ends, royals.
        RankCase{"jb85", "Jh Jd 4c 7s 9h", 1}, RankCase{"jb85", "Th Td 4c 7s 9h", 0},
        RankCase{"jb85", "Ah Ad 4c 7s 9h", 1}, RankCase{"jb85", "Ah 2d 3c 4s 5h", 4},
        RankCase{"jb85", "Th Jd Qc Ks Ah", 5}, RankCase{"jb85", "1 10 11 12 13", 13},
        RankCase{"jb85", "10 11 12 13 14", 5}, RankCase{"jb85", "Qh Kd Ac 2s 3h", 0},
        RankCase{"jb85", "2h 3h 4h 5h 6h", 9}, RankCase{"jb85", "2h 7h 4h 5h 9h", 6},
        RankCase{"jb85", "Kh Kd Ks 5h 5c", 7}, RankCase{"jb85", "4h 4d 4s 4c 5c", 8},
        RankCase{"jb85", "4h 4d 9s 9c 5c", 2}, RankCase{"jb96", "4h 4d 4s 9c 5c", 3},
        // Deuces Wild: wild cards fill straights, groups and royals; natural pairs pay nothing.
        RankCase{"dw", "2c 4h 5d 6s 7h", 4}, RankCase{"dw", "2c Th Jh Qh Kh", 11},
        RankCase{"dw", "2h 2d 2c 2s 9h", 12}, RankCase{"dw", "2h 2d 2c 5s 5h", 10},
        RankCase{"dw", "2h 2d 5c 9s Kh", 3}, RankCase{"dw", "Ah Ad 5c 9s Kh", 1},
        RankCase{"dw", "2s Ah 3h 7h 9h", 6}, RankCase{"dw", "2s 5h 5d 6c 7h", 3},
        RankCase{"dw", "2s Ah Qd Jc Th", 5}, RankCase{"dw", "Th Jh Qh Kh Ah", 13},
        // Joker Poker: Kings or better, the Joker as a wild card, the Ace high with the Joker.
        RankCase{"jp", "Jk Kh 4d 7c 9s", 1}, RankCase{"jp", "Jk Qh 4d 7c 9s", 0},
        RankCase{"jp", "Qh Qd 4c 7s 9h", 0}, RankCase{"jp", "Kh Kd 4c 7s 9h", 1},
        RankCase{"jp", "Jk Ts Js Qs Ks", 11}, RankCase{"jp", "Jk As Ks Qs Js", 11},
        RankCase{"jp", "Jk 9h 9d 9c 9s", 10}, RankCase{"jp", "Jk 9h 9d 4c 4s", 7},
        RankCase{"jp", "Jk 5h 6h 7h 8h", 9}, RankCase{"jp", "As Ks Qs Js Ts", 13}));

TEST(HandEvaluator, HigherCategoryWins)
{
    // A wild three of a kind that is also a flush scores the flush; four deuces beat a wild royal.
    const HandRules deuces{.wildRank = 2};
    EXPECT_EQ(EvaluateHand(Hand("2h 2d 5h 9h Kh"), deuces).rank, 6);
    EXPECT_EQ(EvaluateHand(Hand("2h 2d 2c 2s Ah"), deuces).rank, 12);
}

// A family can pay four of a kind by rank and kicker, and set its lowest high pair.
TEST(HandEvaluator, FamilyRulesSplitFoursAndSetTheLowestPair)
{
    const HandRules& bonus = kBonusFamily.rules;
    const HandRules tens{.lowestPair = 10};
    struct Case {
        const char* cards;
        const HandRules& rules;
        int16_t code;
    };
    const Case cases[] = {
        {"Ah Ad Ac As 2h", bonus, rank::FourAcesLowKicker}, {"Ah Ad Ac As 4h", bonus, rank::FourAcesLowKicker},
        {"Ah Ad Ac As 5h", bonus, rank::FourAces},          {"Ah Ad Ac As Kh", bonus, rank::FourAces},
        {"2h 2d 2c 2s Ah", bonus, rank::FourLowLowKicker},  {"4h 4d 4c 4s 3h", bonus, rank::FourLowLowKicker},
        {"3h 3d 3c 3s 2h", bonus, rank::FourLowLowKicker},  {"2h 2d 2c 2s 5h", bonus, rank::FourLow},
        {"4h 4d 4c 4s Kh", bonus, rank::FourLow},           {"5h 5d 5c 5s Ah", bonus, rank::FourFivesToTens},
        {"Th Td Tc Ts 2h", bonus, rank::FourFivesToTens},   {"Jh Jd Jc Js Ah", bonus, rank::FourJacksToKings},
        {"Kh Kd Kc Ks 2h", bonus, rank::FourJacksToKings},  {"Kh Kd Kc 5s 5h", bonus, rank::FullHouse},
        {"Th Jh Qh Kh Ah", bonus, rank::NaturalRoyalFlush}, {"Ah Ad Ac As 2h", HandRules{}, rank::FourOfAKind},
        {"Th Td 4c 7s 9h", tens, rank::HighPair},           {"9h 9d 4c 7s Th", tens, rank::Nothing},
        {"Ah Ad 4c 7s 9h", tens, rank::HighPair},           {"Th Td 4c 7s 9h", HandRules{}, rank::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvaluateHand(Hand(c.cards), c.rules).rank, c.code) << c.cards;
}

TEST(HandEvaluator, TableHandLeavesWorkValuesInTheState)
{
    TestGame t;
    UseGame(t.game, QStringLiteral("dw"));
    const FiveCards cards = Hand("Kh 2c 5d 2h 9s");
    for (int i = 1; i <= 5; ++i)
        t.state.round.iHand(i) = cards[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(ScoreTableHand(t.state.round), 3);
    EXPECT_EQ(t.state.round.iWildCount, 2);
    EXPECT_EQ(t.state.round.iScoreHand(1), 0);
    EXPECT_EQ(t.state.round.iScoreHand(2), 0);
    EXPECT_EQ(t.state.round.iScoreHand(5), 13);
}

// Published counts of five-card deals by category. Jacks or Better: the standard 52-card table
// (straights split into the ten-to-ace ones and the rest; one pair limited to Jacks or better).
// Deuces Wild: the standard table with the four wild deuces. Joker Poker: the 53-card table with
// Kings or better.
TEST(DealFrequencies, MatchPublishedCounts)
{
    const RankCounts jacks{2062860, 337920, 123552, 54912, 9180, 1020, 5108, 3744, 624, 36, 0, 0, 0, 4};
    const RankCounts deuces{1771248, 253440, 95040, 355080, 52572, 9660, 14472,
                            12672,   31552,  2068,  624,    480,   48,   4};
    const RankCounts joker{2307672, 262956, 123552, 137280, 18252, 2280, 7804,
                           6552,    3120,   180,    13,     20,    0,    4};
    EXPECT_EQ(DealFrequencies(GameTypeWithId(u"jb85")), jacks);
    EXPECT_EQ(DealFrequencies(GameTypeWithId(u"jb96")), jacks);
    EXPECT_EQ(DealFrequencies(GameTypeWithId(u"dw")), deuces);
    EXPECT_EQ(DealFrequencies(GameTypeWithId(u"jp")), joker);

    // Categories that sum across codes: every straight (codes 4 and 5) and the deal totals.
    EXPECT_EQ(jacks[4] + jacks[5], 10200);
    EXPECT_EQ(deuces[4] + deuces[5], 62232);
    EXPECT_EQ(joker[4] + joker[5], 20532);
    int64_t total52 = 0, total53 = 0;
    for (int64_t n : jacks)
        total52 += n;
    for (int64_t n : joker)
        total53 += n;
    EXPECT_EQ(total52, 2598960);
    EXPECT_EQ(total53, 2869685);
}

}  // namespace
}  // namespace qn::test
