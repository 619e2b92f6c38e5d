// Cash Out moves the game credits into the bank up to 999,999, shows the receipt and leaves only
// adding credits possible; a store that refuses the write keeps the credits in the game.

#include "play/AddCredits.h"
#include "play/CashOut.h"
#include "support/TestGame.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Sets up a jb85 game ready to bet with the given credits and, when a bank is given, writes that
// balance into the Bank/Credits setting. It also fixes bChange, vAmtAdded and vHandsPlayed at
// known values, so each test can see which of them CashOut changes. Each test calls CashOut once,
// then checks the bank, the credits, the receipt or message the host recorded, and the table's
// controls. The cases are an empty bank, a total exactly at 999,999, one credit over it, 23,456
// credits, and a store whose writes fail.
struct CashOutTable : TestGame {
    CashOutTable(int64_t credits, std::optional<int64_t> bank)
    {
        UseGame(game, QStringLiteral("jb85"));
        state.vPoints = credits;
        // With nullopt no Bank/Credits entry is written at all, so the first test cashes out into
        // an absent balance.
        if (bank)
            host.settings.Set(QStringLiteral("Bank"), QStringLiteral("Credits"), QString::number(*bank));
        SetReadyToBet(game.state, game.table);
        // bChange starts false and the counters start at 80 and 3, so the tests can show that
        // CashOut sets the first and leaves the other two alone.
        state.bChange = false;
        state.vAmtAdded = 80;
        state.vHandsPlayed = 3;
    }
};

TEST(CashOut, IntoAnEmptyBank)
{
    CashOutTable t(250, std::nullopt);
    CashOut(t.game.host, t.game.state, t.game.table);
    EXPECT_EQ(ReadBankBalance(t.game.host), 250);
    EXPECT_EQ(t.state.vPoints, 0);
    ASSERT_EQ(t.host.receipts.size(), 1u);
    // With no bank entry before, the old balance line is empty; amounts are joined by CR LF, and
    // larger ones get thousands separators, as 999,000 does below.
    EXPECT_EQ(t.host.receipts[0].Amounts(), QStringLiteral("\r\n250\r\n250"));
    EXPECT_EQ(t.host.receipts[0].Captions(), QStringLiteral("Old Balance:\r\nCredits Added:\r\nNew Balance:"));
    EXPECT_TRUE(t.host.messages.empty());
    // Only adding credits gets the table going again; statistics and credits added stay.
    for (const Control* button : {&t.table.Bet1, &t.table.MaxBet, &t.table.Deal, &t.table.CashOut})
        EXPECT_FALSE(button->enabled);
    EXPECT_EQ(t.table.Bet1.picture, pic::Bet1Disabled);
    EXPECT_EQ(t.table.MaxBet.picture, pic::MaxBetDisabled);
    EXPECT_EQ(t.table.Deal.picture, pic::DealDisabled);
    EXPECT_EQ(t.table.CashOut.picture, pic::CashOutDisabled);
    EXPECT_EQ(t.table.Credits(4).picture, pic::DigitZero);
    EXPECT_TRUE(t.state.bChange);
    EXPECT_EQ(t.state.vAmtAdded, 80);
    EXPECT_EQ(t.state.vHandsPlayed, 3);
}

TEST(CashOut, UpToTheLimitButNotOver)
{
    // 999,000 + 999 = 999,999 lands exactly on the limit and is accepted.
    CashOutTable exact(999, 999000);
    CashOut(exact.game.host, exact.game.state, exact.game.table);
    EXPECT_EQ(ReadBankBalance(exact.game.host), 999999);
    EXPECT_EQ(exact.host.receipts.at(0).Amounts(), QStringLiteral("999,000\r\n999\r\n999,999"));

    // 999,000 + 1,000 = 1,000,000 is one over the limit, so the warning shows the current balance
    // and nothing moves.
    CashOutTable over(1000, 999000);
    CashOut(over.game.host, over.game.state, over.game.table);
    ASSERT_EQ(over.host.messages.size(), 1u);
    EXPECT_EQ(over.host.messages[0].text,
              QStringLiteral("You may save a maximum of 999,999 credits in the Credit Bank. Cashing out at "
                             "this time will put you over the limit.\r\n\r\nCurrent Balance:\t999,000"));
    EXPECT_EQ(over.host.messages[0].title, QStringLiteral("Credit Bank"));
    EXPECT_EQ(over.state.vPoints, 1000);
    EXPECT_EQ(ReadBankBalance(over.game.host), 999000);
    EXPECT_TRUE(over.host.receipts.empty());
    EXPECT_FALSE(over.state.bChange);
}

TEST(CashOut, CreditsAboveTheMeterStillCashOut)
{
    // 100 + 23,456 = 23,556: the whole credit count goes to the bank.
    CashOutTable t(23456, 100);
    CashOut(t.game.host, t.game.state, t.game.table);
    EXPECT_EQ(ReadBankBalance(t.game.host), 23556);
    EXPECT_EQ(t.state.vPoints, 0);
}

TEST(CashOut, AStoreThatRefusesWritesKeepsTheCredits)
{
    CashOutTable t(250, 40);
    t.host.settings.failWrites = true;
    CashOut(t.game.host, t.game.state, t.game.table);
    EXPECT_EQ(t.state.vPoints, 250);
    EXPECT_EQ(ReadBankBalance(t.game.host), 40);
    // When the write fails, the table is left as it was and the Cash Out button stays usable.
    EXPECT_TRUE(t.table.CashOut.enabled);
    EXPECT_TRUE(t.host.receipts.empty());
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("Cashing Out"));
}

}  // namespace
}  // namespace qn::test
