// UpdateNumbers draws the meter digits, refuses values out of range and bad meter names, grows
// the CREDITS and PAID meters past four digits, and decides Cash Out by the credits and the state
// of play.

#include "play/Meters.h"
#include "support/TestGame.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

TEST(UpdateNumbers, DrawsZeroPaddedDigits)
{
    TestGame t;
    // Credits are drawn as four zero-padded digits, e.g. 25 shows as "0025".
    for (auto [value, shown] : {std::pair{0, "0000"}, {25, "0025"}, {9999, "9999"}}) {
        UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QStringLiteral("Credits"), value);
        EXPECT_EQ(CreditsShown(t.table), QString::fromLatin1(shown));
    }
    UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QStringLiteral("Paid"), 8000);
    EXPECT_EQ(PaidShown(t.table), QStringLiteral("8000"));
    // Meter names match whatever their case: "Paid", "PAID" and "coins" all work.
    UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QStringLiteral("PAID"), 0);
    EXPECT_EQ(PaidShown(t.table), QStringLiteral("0000"));
    UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QStringLiteral("coins"), 5);
    // Coins is a single picture whose number follows the coin count: 5 shows as 1005, and 3 as
    // 1003 below.
    EXPECT_EQ(t.table.Coins.picture, 1005);
    EXPECT_TRUE(t.host.messages.empty());
}

TEST(UpdateNumbers, RefusesValuesOutOfRangeAndKeepsTheDigits)
{
    struct Case {
        const char* meter;
        int64_t value;
    };
    // Each value lies just outside its meter's range: below zero, one past kLargestPaidShown, or
    // ten coins.
    for (const Case& c : {Case{"Credits", -1}, Case{"Paid", kLargestPaidShown + 1}, Case{"Paid", -5},
                          Case{"Coins", 10}, Case{"Coins", -1}}) {
        TestGame t;
        // These calls set known digits first, so the refusal can be shown to keep them all.
        UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QStringLiteral("Credits"), 42);
        UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QStringLiteral("Paid"), 17);
        UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QStringLiteral("Coins"), 3);
        // Cash Out is noted beforehand to show that a refused value does not change it either.
        const bool cashOut = t.table.CashOut.enabled;
        UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QString::fromLatin1(c.meter), c.value);
        ASSERT_EQ(t.host.messages.size(), 1u) << c.meter << " " << c.value;
        EXPECT_EQ(t.host.messages[0].text, QStringLiteral("Invalid parameter: NewAmt"));
        EXPECT_EQ(t.host.messages[0].title, QStringLiteral("UpdateNumbers"));
        EXPECT_EQ(t.host.messages[0].icon, MsgIcon::Warning);
        EXPECT_EQ(CreditsShown(t.table), QStringLiteral("0042"));
        EXPECT_EQ(PaidShown(t.table), QStringLiteral("0017"));
        EXPECT_EQ(t.table.Coins.picture, 1003);
        EXPECT_EQ(t.table.CashOut.enabled, cashOut);
    }
}

TEST(UpdateNumbers, RefusesAnUnknownMeterName)
{
    TestGame t;
    UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QStringLiteral("Bank"), 5);
    ASSERT_EQ(t.host.messages.size(), 1u);
    // An unknown name is refused with its own message and leaves the credits at "0000".
    EXPECT_EQ(t.host.messages[0].text, QStringLiteral("Invalid parameter: LCD"));
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("UpdateNumbers"));
    EXPECT_EQ(CreditsShown(t.table), QStringLiteral("0000"));
}

TEST(UpdateNumbers, CreditsMeterGrowsLeftwardAndShrinksBack)
{
    TestGame t;
    UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QStringLiteral("Credits"), 123456);
    EXPECT_EQ(CreditsShown(t.table), QStringLiteral("123456"));
    // Six digits add two pictures on the left. The first digit sits two widths left of
    // kCreditsLeft, and the sixth lands three widths right of it, where the fourth digit was.
    EXPECT_EQ(t.table.Credits(1).geometry.left, kCreditsLeft - 2 * kDigitWidth);
    EXPECT_EQ(t.table.Credits(6).geometry.left, kCreditsLeft + 3 * kDigitWidth);
    EXPECT_TRUE(t.host.messages.empty());

    // A value that fits four digits drops the extra pictures and moves the first digit back to
    // kCreditsLeft.
    UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QStringLiteral("Credits"), 77);
    EXPECT_EQ(t.table.CreditsCount(), 4);
    EXPECT_EQ(CreditsShown(t.table), QStringLiteral("0077"));
    EXPECT_EQ(t.table.Credits(1).geometry.left, kCreditsLeft);
}

TEST(UpdateNumbers, PaidMeterGrowsLeftwardClearOfCreditsAndShrinksBack)
{
    TestGame t;
    // Credits at 9999 fix the credit meter's right edge for the clearance check below.
    UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QStringLiteral("Credits"), 9999);
    const Rect credits = t.table.Credits(kMeterDigits).geometry;
    // Paid values of five, six and seven digits, then the largest the meter can show.
    for (const int64_t paid : {int64_t{12500}, int64_t{100000}, int64_t{5000000}, kLargestPaidShown}) {
        UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QStringLiteral("Paid"), paid);
        const int count = static_cast<int>(QString::number(paid).size());
        EXPECT_EQ(PaidShown(t.table), QString::number(paid));
        ASSERT_EQ(t.table.PaidCount(), count);
        // The last digit stays put; each further digit stands one to the left of the one after it.
        EXPECT_EQ(t.table.Paid(count).geometry.left, kPaidLeft + 3 * kDigitWidth) << paid;
        for (int i = 1; i < count; ++i)
            EXPECT_EQ(t.table.Paid(i).geometry.left + kDigitWidth, t.table.Paid(i + 1).geometry.left) << paid;
        // The first Paid digit must start at least five pixels past the right edge of the credits.
        EXPECT_GT(t.table.Paid(1).geometry.left, credits.left + credits.width + 4) << paid;
    }
    EXPECT_TRUE(t.host.messages.empty());

    // A small pay shrinks the meter back to four digits, starting at kPaidLeft.
    UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QStringLiteral("Paid"), 40);
    EXPECT_EQ(t.table.PaidCount(), kMeterDigits);
    EXPECT_EQ(PaidShown(t.table), QStringLiteral("0040"));
    EXPECT_EQ(t.table.Paid(1).geometry.left, kPaidLeft);
}

TEST(UpdateNumbers, CashOutOnlyWhenAHandIsFinishedWithCreditsLeft)
{
    struct Case {
        int16_t gameState;
        int64_t credits;
        bool available;
    };
    // Cash Out is on only at kDrawPending with credits above zero, including 12000, which is past
    // four digits.
    for (const Case& c : {Case{kNoHandInProgress, 500, false}, Case{kDrawPending, 500, true},
                          Case{kDrawPending, 0, false}, Case{kDrawPending, 12000, true}}) {
        TestGame t;
        t.state.round.iGameState = c.gameState;
        UpdateNumbers(t.game.table, t.game.host, t.game.state.round, QStringLiteral("credits"), c.credits);
        EXPECT_EQ(t.table.CashOut.enabled, c.available) << c.gameState << " " << c.credits;
        EXPECT_EQ(t.table.CashOut.picture, c.available ? pic::CashOutNormal : pic::CashOutDisabled);
    }
}

}  // namespace
}  // namespace qn::test
