// Every card code has one name in each form, and a code that is no card (99 included) names
// nothing rather than reading past the name tables.

#include "rules/Cards.h"

#include <QSet>
#include <gtest/gtest.h>

namespace qn {
namespace {

TEST(CardNames, EdgeCodes)
{
    struct Case {
        int code;
        const char* shortName;
        const char* spokenName;
        const char* shownName;
    };
    const Case cases[] = {
        {kJoker, "Jk", "Joker", "Joker"},
        {1, "Ah", "Ace of Hearts", "A\u2665"},
        {23, "Td", "Ten of Diamonds", "10\u2666"},
        {37, "Jc", "Jack of Clubs", "J\u2663"},
        {52, "Ks", "King of Spades", "K\u2660"},
        {kNoCard, "", "", ""},
        {-1, "", "", ""},
        {kSecondJoker, "Jk", "Joker", "Joker"},
        {54, "", "", ""},
        {-14, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ShortCardName(c.code), QString::fromUtf8(c.shortName));
        EXPECT_EQ(SpokenCardName(c.code), QString::fromUtf8(c.spokenName));
        EXPECT_EQ(ShownCardName(c.code), QString::fromUtf8(c.shownName));
    }
}

TEST(CardNames, EveryCardHasItsOwnName)
{
    QSet<QString> shortNames, spokenNames, shownNames;
    for (int code = kJoker; code <= 52; ++code) {
        shortNames.insert(ShortCardName(code));
        spokenNames.insert(SpokenCardName(code));
        shownNames.insert(ShownCardName(code));
    }
    EXPECT_EQ(shortNames.size(), 53);
    EXPECT_EQ(spokenNames.size(), 53);
    EXPECT_EQ(shownNames.size(), 53);
}

}  // namespace
}  // namespace qn
