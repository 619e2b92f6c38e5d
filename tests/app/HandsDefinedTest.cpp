// Hands Defined lists the checked game's hands line by line, with the documented tabs, under the
// title of that game, and always ends with the note.

#include "app/HandsDefined.h"
#include "rules/GameVariants.h"
#include "support/TestGame.h"
#include "table/GameMenus.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

const QStringList kNote{QString(), QStringLiteral("Note:"),
                        QStringLiteral("Several hands will fit into two or more of the above categories."),
                        QStringLiteral("Quintaro will pay on the hand with the highest winnings.")};

// Straight Flush down to Three of a Kind read the same in every game.
const QStringList kMiddleLines{
    QStringLiteral("Straight Flush\tFive cards of the same suit in sequence."),
    QStringLiteral("Four of a Kind\tFour cards with the same face value."),
    QStringLiteral("Full House\tA Pair and Three of a Kind in the same hand."),
    QStringLiteral("Flush\t\tFive cards of the same suit not in sequence."),
    QStringLiteral("Straight\t\tFive cards in sequence but not of the same suit."),
    QStringLiteral("Three of a Kind\tThree cards with the same face value."),
};
const QString kRoyalLine = QStringLiteral("Royal Flush\tTen through Ace of the same suit.");
const QString kTwoPairLine = QStringLiteral("Two Pair\t\tTwo sets of two cards with the same face value.");

const QStringList kJacksLines = QStringList{kRoyalLine} + kMiddleLines +
                                QStringList{kTwoPairLine, QStringLiteral("Jacks or Better\tTwo Jacks, Queens, Kings, or Aces.")};

const QStringList kDeucesLines = QStringList{kRoyalLine,
                                             QStringLiteral("Four Deuces\tAll four wild cards."),
                                             QStringLiteral("Royal w/Deuce\tRoyal Flush with at least one wild card."),
                                             QStringLiteral("Five of a Kind\tFive cards with the same face value."),
                                             QStringLiteral("\t\t(Requires at least one wild card.)")} +
                                 kMiddleLines;

const QStringList kJokerLines = QStringList{kRoyalLine,
                                            QStringLiteral("Five of a Kind\tFive cards with the same face value."),
                                            QStringLiteral("\t\t(The fifth card is the Joker.)"),
                                            QStringLiteral("Royal w/Joker\tRoyal Flush with the Joker.")} +
                                kMiddleLines +
                                QStringList{kTwoPairLine, QStringLiteral("Kings or Better\tTwo Kings, or Two Aces.")};

struct HandsCase {
    const char* name;
    const char* checked;  // the game items checked: 8 = 8/5, 9 = 9/6, d = Deuces Wild, j = Joker Poker
    const char* title;
    const QStringList* lines;  // null: no game checked
};

void CheckGames(Menus& m, const char* checked)
{
    const QString items = QLatin1String(checked);
    GameMenuItem(m, GameTypeWithId(u"jb85")).checked = items.contains(QLatin1Char('8'));
    GameMenuItem(m, GameTypeWithId(u"jb96")).checked = items.contains(QLatin1Char('9'));
    GameMenuItem(m, GameTypeWithId(u"dw")).checked = items.contains(QLatin1Char('d'));
    GameMenuItem(m, GameTypeWithId(u"jp")).checked = items.contains(QLatin1Char('j'));
}

class HandsDefined : public ::testing::TestWithParam<HandsCase> {};

TEST_P(HandsDefined, ShowsTheCheckedGamesHandsAndTheNote)
{
    const HandsCase& c = GetParam();
    TestGame t;
    CheckGames(t.game.menus, c.checked);
    ShowHandsDefined(t.game);

    ASSERT_EQ(t.host.messages.size(), 1u);
    const ShownMessage& shown = t.host.messages[0];
    EXPECT_EQ(shown.title, QLatin1String(c.title));
    EXPECT_EQ(shown.icon, MsgIcon::Information);
    EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    EXPECT_FALSE(shown.text.contains(QRegularExpression(QStringLiteral("(^|[^\r])\n"))));
    const QStringList expected = c.lines ? *c.lines + kNote : QStringList{QString()} + kNote;
    const QStringList lines = shown.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), expected.size()) << shown.text.toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    EveryGame, HandsDefined,
    ::testing::Values(HandsCase{"Jacks85", "8", "Hands Defined - Jacks Or Better", &kJacksLines},
                      HandsCase{"Jacks96", "9", "Hands Defined - Jacks Or Better", &kJacksLines},
                      HandsCase{"DeucesWild", "d", "Hands Defined - Deuces Wild", &kDeucesLines},
                      HandsCase{"JokerPoker", "j", "Hands Defined - Joker Poker", &kJokerLines},
                      // Several checked: Jacks or Better, then Deuces Wild, then Joker Poker.
                      HandsCase{"JacksFirst", "dj9", "Hands Defined - Jacks Or Better", &kJacksLines},
                      HandsCase{"DeucesBeforeJoker", "jd", "Hands Defined - Deuces Wild", &kDeucesLines},
                      HandsCase{"NoGame", "", "Hands Defined - ", nullptr}),
    [](const ::testing::TestParamInfo<HandsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qn::test
