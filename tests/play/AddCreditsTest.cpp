// Adding credits: the default amount up to 9999 credits, from the bank through its dialog, a new
// default amount; refused mid-hand and at the maximum; a store that refuses writes creates no
// credits.

#include "play/AddCredits.h"
#include "support/TestGame.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

// A table set to the jb85 game with sound effects on, so tests can check the credit sound; Bank
// puts a balance into the fake store and BankNow reads it back through ReadBankBalance.
struct CreditsTable : TestGame {
    CreditsTable()
    {
        UseGame(game, QStringLiteral("jb85"));
        state.bSoundEffects = true;
    }
    void Bank(int64_t balance)
    {
        host.settings.Set(QStringLiteral("Bank"), QStringLiteral("Credits"), QString::number(balance));
    }
    int64_t BankNow() { return ReadBankBalance(game.host); }
    // The table a successful add leaves between hands: Deal off, the bet buttons and Cash Out on
    // with their normal faces, no hold button usable, no coins bet and bChange set.
    void ExpectReadyToBet()
    {
        EXPECT_FALSE(table.Deal.enabled);
        EXPECT_EQ(table.Deal.picture, pic::DealDisabled);
        EXPECT_TRUE(table.Bet1.enabled);
        EXPECT_EQ(table.Bet1.picture, pic::Bet1Normal);
        EXPECT_TRUE(table.MaxBet.enabled);
        EXPECT_EQ(table.MaxBet.picture, pic::MaxBetNormal);
        EXPECT_TRUE(table.CashOut.enabled);
        EXPECT_EQ(table.CashOut.picture, pic::CashOutNormal);
        for (int i = 1; i <= 5; ++i)
            EXPECT_FALSE(table.Hold(i).enabled);
        EXPECT_EQ(state.round.iCoinsBet, 0);
        EXPECT_EQ(state.round.iGameState, kNoHandInProgress);
        EXPECT_TRUE(state.bChange);
    }
    // Exactly one message box must have been shown; ASSERT stops the test before an empty list is
    // indexed.
    void ExpectOnlyMessage(const char* text, const char* title)
    {
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, QString::fromLatin1(text));
        EXPECT_EQ(host.messages[0].title, QString::fromLatin1(title));
    }
};

TEST(AddDefault, AddsTheDefaultUpTo9999AndCountsTheWholeAmount)
{
    CreditsTable t;
    // Worked case: 9990 credits plus the default of 80 would pass the cap, so credits stop at
    // 9999, yet vAmtAdded still grows by the whole 80, from 100 to 180.
    t.state.vPoints = 9990;
    t.state.vAmtAdded = 100;
    AddDefault(t.game.host, t.game.state, t.game.table);
    EXPECT_EQ(t.state.vPoints, 9999);
    EXPECT_EQ(t.state.vAmtAdded, 180);
    EXPECT_EQ(t.host.SoundIds(), (QList<int16_t>{1}));
    EXPECT_FALSE(t.host.sounds[0].waited);
    EXPECT_EQ(t.table.Credits(1).picture, 1009);
    t.ExpectReadyToBet();
}

TEST(AddDefault, RefusedAtOrAboveTheMaximumAndMidHand)
{
    // 12000 already lies above the cap; it is refused like exactly 9999, left as it was, and no
    // sound plays.
    for (int64_t credits : {9999, 12000}) {
        CreditsTable t;
        t.state.vPoints = credits;
        AddDefault(t.game.host, t.game.state, t.game.table);
        t.ExpectOnlyMessage("The game credits are at the maximum.", "Credit Bank");
        EXPECT_EQ(t.state.vPoints, credits);
        EXPECT_TRUE(t.host.sounds.empty());
    }
    CreditsTable bet;
    // An enabled Deal button is enough for AddDefault to treat the hand as in progress and refuse.
    bet.table.Deal.enabled = true;  // coins are bet
    AddDefault(bet.game.host, bet.game.state, bet.game.table);
    bet.ExpectOnlyMessage("Finish this hand and try again.", "Add Credits");
    EXPECT_EQ(bet.host.messages[0].icon, MsgIcon::Information);
    CreditsTable doubleUp;
    // A visible double-up picture also counts as a hand in progress, and it blocks adding from the
    // bank in the same way.
    doubleUp.table.imgDoubleUp.visible = true;
    AddFromBank(doubleUp.game.host, doubleUp.game.state, doubleUp.game.table);
    doubleUp.ExpectOnlyMessage("Finish this hand and try again.", "Add Credits");
    EXPECT_EQ(doubleUp.state.vPoints, 0);
}

TEST(ChangeDefault, NewDefaultIsAddedNextTime)
{
    CreditsTable t;
    // The fake dialog holds one answer, 200; the second ChangeDefault below finds no answer left.
    t.host.defaultDialogAnswers = {int16_t{200}};
    ChangeDefault(t.game.host, t.game.state);
    EXPECT_EQ(t.state.iDefaultPoints, 200);
    EXPECT_TRUE(t.state.bChange);
    AddDefault(t.game.host, t.game.state, t.game.table);
    EXPECT_EQ(t.state.vPoints, 200);

    // Cleared so the test can see that a cancelled dialog does not set it again.
    t.state.bChange = false;
    ChangeDefault(t.game.host, t.game.state);  // Cancel
    EXPECT_EQ(t.state.iDefaultPoints, 200);
    EXPECT_FALSE(t.state.bChange);
}

TEST(AddFromBank, OffersWhatFitsBelow9999AndTakesItFromTheBank)
{
    CreditsTable t;
    t.Bank(50);
    // Room below the cap is 9999 - 9990 = 9, less than the 50 in the bank, so the dialog may offer
    // at most 9.
    t.state.vPoints = 9990;
    // Typing 10 is refused with the message checked below, and the dialog is then answered with 9.
    t.host.bankDialogTyping = {QStringLiteral("10"), QStringLiteral("9")};
    AddFromBank(t.game.host, t.game.state, t.game.table);
    ASSERT_EQ(t.host.bankForms.size(), 1u);
    EXPECT_EQ(t.host.bankForms[0].iMaxAdd, 9);
    EXPECT_EQ(t.host.bankForms[0].ProposedAmount(), QStringLiteral("9"));
    t.ExpectOnlyMessage("Please enter an amount less than or equal to 9 credits.", "Credit Bank");
    EXPECT_EQ(t.state.vPoints, 9999);
    // The bank loses exactly what was added: 50 - 9 = 41.
    EXPECT_EQ(t.BankNow(), 41);
    EXPECT_EQ(t.state.vAmtAdded, 9);
    EXPECT_EQ(t.host.SoundIds(), (QList<int16_t>{1}));
    t.ExpectReadyToBet();
}

TEST(AddFromBank, ZeroNegativeOrCancelChangeNothing)
{
    // Zero, a negative amount, a fraction that rounds to 0, text that is no number, and a
    // cancelled dialog (no value) must all leave credits, bank, sound and bChange unchanged.
    for (std::optional<QString> typed : {std::optional<QString>(QStringLiteral("0")),
                                         std::optional<QString>(QStringLiteral("-25")),
                                         std::optional<QString>(QStringLiteral("0.3")),
                                         std::optional<QString>(QStringLiteral("abc")),
                                         std::optional<QString>()}) {
        CreditsTable t;
        t.Bank(1000);
        t.host.bankDialogTyping = {typed};
        AddFromBank(t.game.host, t.game.state, t.game.table);
        EXPECT_EQ(t.state.vPoints, 0);
        EXPECT_EQ(t.BankNow(), 1000);
        EXPECT_TRUE(t.host.sounds.empty());
        EXPECT_FALSE(t.state.bChange);
        // With no credits added, Bet 1 keeps its disabled face.
        EXPECT_EQ(t.table.Bet1.picture, pic::Bet1Disabled);
    }
}

TEST(AddFromBank, FractionsRoundToWholeCredits)
{
    CreditsTable t;
    t.Bank(1000);
    // The leading space and the trailing word are ignored and 12.6 rounds up to 13, which the bank
    // loses: 1000 - 13 = 987.
    t.host.bankDialogTyping = {QStringLiteral(" 12.6 credits")};
    AddFromBank(t.game.host, t.game.state, t.game.table);
    EXPECT_EQ(t.state.vPoints, 13);
    EXPECT_EQ(t.BankNow(), 987);
}

TEST(AddFromBank, EmptyBankOrFullCreditsOpenNoDialog)
{
    CreditsTable empty;
    // No balance was ever stored, so the bank counts as empty and the dialog never opens.
    AddFromBank(empty.game.host, empty.game.state, empty.game.table);
    empty.ExpectOnlyMessage("There are currently no credits in the Bank.", "Credit Bank");
    EXPECT_TRUE(empty.host.bankForms.empty());

    for (int64_t credits : {9999, 15000}) {
        CreditsTable full;
        full.Bank(500);
        full.state.vPoints = credits;
        AddFromBank(full.game.host, full.game.state, full.game.table);
        full.ExpectOnlyMessage("The game credits are at the maximum.", "Credit Bank");
        EXPECT_TRUE(full.host.bankForms.empty());
    }
}

TEST(AddFromBank, AStoreThatRefusesWritesAddsNoCredits)
{
    CreditsTable t;
    t.Bank(300);
    // The fake store fails every write, so the bank cannot be debited; credits are not added
    // either, and the store's error text is shown under the Credit Bank title.
    t.host.settings.failWrites = true;
    t.host.bankDialogTyping = {QStringLiteral("100")};
    AddFromBank(t.game.host, t.game.state, t.game.table);
    EXPECT_EQ(t.state.vPoints, 0);
    EXPECT_EQ(t.BankNow(), 300);
    EXPECT_EQ(t.state.vAmtAdded, 0);
    t.ExpectOnlyMessage("75: Path/File access error", "Credit Bank");
}

TEST(BankBalance, UnreadableStoredTextCountsAsEmpty)
{
    // Text that is no number, a negative number and empty text all read back as a balance of 0.
    for (const char* stored : {"lots", "-40", ""}) {
        CreditsTable t;
        t.host.settings.Set(QStringLiteral("Bank"), QStringLiteral("Credits"), QString::fromLatin1(stored));
        EXPECT_EQ(t.BankNow(), 0) << stored;
    }
}

}  // namespace
}  // namespace qn::test
