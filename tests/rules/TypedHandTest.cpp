// A typed hand reads in every form a player writes cards in, and anything that is not five
// different cards of the game is refused with the reason in words.

#include "rules/Cards.h"
#include "rules/GameVariants.h"
#include "rules/ReadCards.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace qn {
namespace {

struct TypedCase {
    const char* game;
    const char* text;
    const char* cards;  // the hand as short names, or empty when refused
    const char* error;  // GAME stands for the game's title
};

QString ShortNames(const FiveCards& cards)
{
    QStringList names;
    for (int16_t card : cards)
        names.append(ShortCardName(card));
    return names.join(QLatin1Char(' '));
}

TEST(TypedHand, ReadsEveryFormAndRefusesInWords)
{
    const TypedCase cases[] = {
        {"jb96", "As Kd Qh Jc 9s", "As Kd Qh Jc 9s", ""},
        {"jb96", "AsKdQhJc9s", "As Kd Qh Jc 9s", ""},
        {"jb96", "A\u2660 K\u2666 Q\u2665 J\u2663 9\u2660", "As Kd Qh Jc 9s", ""},
        {"jb96", "  10h tD, 10\u2663 ,, ts\t2S ", "Th Td Tc Ts 2s", ""},
        {"jb96", "a\u2660k\u2666,q\u2665J\u2663 10s", "As Kd Qh Jc Ts", ""},
        {"jp", "JKAsKdQhJc", "Jk As Kd Qh Jc", ""},
        {"jp", "2c 3c Joker 4c 5c", "2c 3c Jk 4c 5c", ""},
        {"jb96", "As Xs Qh Jc 9s", "", "\"Xs\" is not a card"},
        {"jb96", "AsKdXhJc9s", "", "\"Xh\" is not a card"},
        {"jb96", "As Kd Qh Jc 1\u2660", "", "\"1\u2660\" is not a card"},
        {"jb96", "As Kd Qh Jc 9", "", "\"9\" is not a card"},
        {"jb96", "As Kd Qh Jc A\u2660", "", "A\u2660 is there twice"},
        {"jp", "Jk As Kd Qh joker", "", "the Joker is there twice"},
        {"jb96", "As Kd Qh Jc Jk", "", "there is no Joker in GAME"},
        {"dw", "Joker As Kd Qh Jc", "", "there is no Joker in GAME"},
        {"jb96", "As Kd Qh Jc", "", "a hand is five cards, not 4"},
        {"jb96", "As Kd Qh Jc 9s 8s", "", "a hand is five cards, not 6"},
        {"jb96", " , ", "", "a hand is five cards, not 0"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + c.text);
        const GameType type = GameTypeWithId(QString::fromLatin1(c.game));
        const TypedHand hand = ReadTypedHand(QString::fromUtf8(c.text), type);
        if (*c.cards) {
            ASSERT_TRUE(hand.cards.has_value()) << hand.error.toStdString();
            EXPECT_EQ(ShortNames(*hand.cards), QString::fromLatin1(c.cards));
            EXPECT_TRUE(hand.error.isEmpty());
        } else {
            EXPECT_FALSE(hand.cards.has_value());
            EXPECT_EQ(hand.error, QString::fromUtf8(c.error).replace(QLatin1String("GAME"), GameTitle(type)));
        }
    }
}

}  // namespace
}  // namespace qn
