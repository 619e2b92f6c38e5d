// Every winning hand of a game that offers multipliers earns one for the line's next hand, from the
// table of its kind of game and its line count; anything else earns 1.

#include "rules/GameVariants.h"
#include "rules/Multipliers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qn::test {
namespace {

TEST(Multipliers, EveryCategoryOfTenLineBonusPokerEarnsItsMultiplier)
{
    const GameType bonus = GameTypeWithId(u"bp85");
    // Categories the game does not pay earn nothing, so 1.
    const int expected[kHandCategoryCount] = {
        // RF 4D RwD RwJ 5K SF 4K FH  Fl  St 3K 2P HP 4A+k 4L+k 4A 4L 4M 4JK 4L10 4A8 47
        4, 1, 1, 1, 1, 4, 1, 12, 11, 8, 4, 3, 2, 4, 4, 4, 4, 3, 1, 1, 1, 1,
    };
    for (int category = 0; category < kHandCategoryCount; ++category)
        EXPECT_EQ(MultiplierEarned(bonus, static_cast<HandCategory>(category), 10), expected[category])
            << "category " << category;
    EXPECT_EQ(MultiplierEarned(bonus, FourFivesToKings, 3), 2);
    EXPECT_EQ(MultiplierEarned(bonus, Straight, 4), 1) << "no feature on four lines";
}

TEST(Multipliers, EachOfferingGameEarnsOnEveryHandItPaysAndNoOtherGameOffersThem)
{
    const std::set<std::string> offering{"dw",    "jb85",  "jb96",  "bp85",  "bpd96",
                                         "db107", "ddb96", "tdb97", "dwnsu", "ld"};
    for (const GameType type : AllGameTypes()) {
        const std::string id = type->id;
        EXPECT_EQ(OffersMultipliers(type), offering.count(id) == 1) << id;
        for (const int lines : MultiplierLineCounts())
            for (const PayRow& row : type->rows) {
                const int earned = MultiplierEarned(type, row.category, lines);
                if (OffersMultipliers(type))
                    EXPECT_TRUE(earned >= 2 && earned <= 12) << id << " row " << row.handName << " lines " << lines;
                else
                    EXPECT_EQ(earned, 1) << id;
            }
    }
}

}  // namespace
}  // namespace qn::test
