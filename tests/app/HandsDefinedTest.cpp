// Hands Defined lists the hands of the game being played line by line, with the documented tabs, under the
// title of that game, and always ends with the note.

#include "app/HandsDefined.h"
#include "rules/GameVariants.h"
#include "support/TestGame.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// The note ends every list. Its empty first entry becomes the blank line between the hands and
// "Note:".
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
// Royal Flush heads every list and Two Pair is shared by Jacks and Joker, so both lines are kept
// outside kMiddleLines.
const QString kRoyalLine = QStringLiteral("Royal Flush\tTen through Ace of the same suit.");
const QString kTwoPairLine = QStringLiteral("Two Pair\t\tTwo sets of two cards with the same face value.");

// Jacks: 1 + 6 + 2 = 9 lines, or 13 with the note; both pay tables use this list.
const QStringList kJacksLines = QStringList{kRoyalLine} + kMiddleLines +
                                QStringList{kTwoPairLine, QStringLiteral("Jacks or Better\tTwo Jacks, Queens, Kings, or Aces.")};

// Deuces Wild: 5 + 6 = 11 lines, with nothing after Three of a Kind. The fifth entry carries Five
// of a Kind on to a line of its own, led by two tabs.
const QStringList kDeucesLines = QStringList{kRoyalLine,
                                             QStringLiteral("Four Deuces\tAll four wild cards."),
                                             QStringLiteral("Royal w/Deuce\tRoyal Flush with at least one wild card."),
                                             QStringLiteral("Five of a Kind\tFive cards with the same face value."),
                                             QStringLiteral("\t\t(Requires at least one wild card.)")} +
                                 kMiddleLines;

// Joker Poker: 4 + 6 + 2 = 12 lines, its lowest hand Kings or Better.
const QStringList kJokerLines = QStringList{kRoyalLine,
                                            QStringLiteral("Five of a Kind\tFive cards with the same face value."),
                                            QStringLiteral("\t\t(The fifth card is the Joker.)"),
                                            QStringLiteral("Royal w/Joker\tRoyal Flush with the Joker.")} +
                                kMiddleLines +
                                QStringList{kTwoPairLine, QStringLiteral("Kings or Better\tTwo Kings, or Two Aces.")};

// lines points at one of the shared lists above, which last for the whole test run.
struct HandsCase {
    const char* name;
    const char* id;  // the game being played
    const char* title;
    const QStringList* lines;
};

class HandsDefined : public ::testing::TestWithParam<HandsCase> {};

TEST_P(HandsDefined, ShowsTheHandsOfTheGameBeingPlayedAndTheNote)
{
    const HandsCase& c = GetParam();
    TestGame t;
    // UseGame must succeed, so a wrong id fails here and not as a mismatch of lines.
    ASSERT_TRUE(UseGame(t.game, QLatin1String(c.id)));
    ShowHandsDefined(t.host, t.state.round);

    ASSERT_EQ(t.host.messages.size(), 1u);
    const ShownMessage& shown = t.host.messages[0];
    EXPECT_EQ(shown.title, QLatin1String(c.title));
    EXPECT_EQ(shown.icon, MsgIcon::Information);
    EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    // Any line feed that does not follow a carriage return fails, so every break in the text is
    // CRLF.
    EXPECT_FALSE(shown.text.contains(QRegularExpression(QStringLiteral("(^|[^\r])\n"))));
    const QStringList expected = *c.lines + kNote;
    // Splitting on CRLF gives one more entry than there are breaks, so a trailing CRLF would add
    // an empty last line and fail the count.
    const QStringList lines = shown.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), expected.size()) << shown.text.toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

// Test names come from the name field. The two Jacks cases share title and lines but set different
// games.
INSTANTIATE_TEST_SUITE_P(
    EveryGame, HandsDefined,
    ::testing::Values(HandsCase{"Jacks85", "jb85", "Hands Defined - Jacks Or Better", &kJacksLines},
                      HandsCase{"Jacks96", "jb96", "Hands Defined - Jacks Or Better", &kJacksLines},
                      HandsCase{"DeucesWild", "dw", "Hands Defined - Deuces Wild", &kDeucesLines},
                      HandsCase{"JokerPoker", "jp", "Hands Defined - Joker Poker", &kJokerLines}),
    [](const ::testing::TestParamInfo<HandsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qn::test
