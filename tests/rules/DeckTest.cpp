// A deck holds its family's cards, maps a random number to one of them and never gives a card the
// dealer names as out.

#include "rules/Cards.h"
#include "rules/Deck.h"
#include "rules/GameVariants.h"

#include <gtest/gtest.h>

#include <vector>

namespace qn::test {
namespace {

const GameFamily& FamilyOf(const char* id)
{
    return *GameTypeWithId(QString::fromLatin1(id))->family;
}

TEST(Deck, HoldsTheJokerOnlyWhereTheFamilyDealsIt)
{
    const Deck jacks(FamilyOf("jb96"));
    const Deck joker(FamilyOf("jp"));
    EXPECT_EQ(jacks.size(), 52);
    EXPECT_EQ(joker.size(), 53);
    EXPECT_FALSE(jacks.Holds(kJoker));
    EXPECT_TRUE(joker.Holds(kJoker));
    for (int code : {1, 52}) {
        EXPECT_TRUE(jacks.Holds(code));
        EXPECT_TRUE(joker.Holds(code));
    }
    for (int code : {-1, 53, static_cast<int>(kNoCard)})
        EXPECT_FALSE(joker.Holds(code)) << code;
}

TEST(Deck, AnIndexPicksACardItHolds)
{
    struct Case {
        const char* game;
        int index;
        int16_t card;
    };
    const Case cases[] = {
        {"jb85", 0, 1},  {"jb85", 51, 52}, {"jb85", 26, 27},     {"jb85", 52, 1},
        {"jb85", -1, 1}, {"jp", 0, kJoker}, {"jp", 52, 52},       {"jp", 53, kJoker},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Deck(FamilyOf(c.game)).CardAt(c.index), c.card) << c.game << " index " << c.index;
}

TEST(Deck, DrawsAgainWhileTheCardIsOut)
{
    const Deck deck(FamilyOf("dw"));
    std::vector<int> indices{0, 0, 1, 2};  // cards 1, 1, 2, 3
    std::size_t next = 0;
    const std::vector<int16_t> out{1, 2};
    EXPECT_EQ(deck.Draw([&](int bound) {
        EXPECT_EQ(bound, 52);
        return indices.at(next++);
    }, out), 3);
    EXPECT_EQ(next, indices.size());
}

}  // namespace
}  // namespace qn::test
