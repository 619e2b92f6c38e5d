// The Credit Bank dialogs' texts and limits, the number formats and the reading of typed numbers;
// and the Qt dialogs show those texts and return what the player chose.

#include "play/CreditForms.h"
#include "qt/frmAddCreditsDefault.h"
#include "qt/frmAddFromBank.h"
#include "qt/frmCashOut.h"
#include "rules/TextNumbers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Reads the number at the start of typed text: spaces inside it are skipped, anything after it is
// ignored, and text with no number gives 0; "1e999", too large for a double, also gives 0, while
// "5e" stops before the bare exponent and gives 5.
TEST(TextNumbers, LeadingNumberOfTypedText)
{
    struct Case {
        const char* text;
        double value;
    };
    for (const Case& c : {Case{"1000", 1000}, Case{" 1 000 ", 1000}, Case{"12.6 credits", 12.6},
                          Case{"-25", -25}, Case{"abc", 0}, Case{"", 0}, Case{"7x8", 7},
                          Case{"1e3", 1000}, Case{"5e", 5}, Case{"--3", 0}, Case{"1e999", 0}}) {
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

TEST(TextNumbers, GroupedFormats)
{
    // Zero gives an empty string here, while FormatThousands writes "0".
    EXPECT_EQ(FormatHashGroups(0), QString());
    EXPECT_EQ(FormatHashGroups(1000), QStringLiteral("1,000"));
    EXPECT_EQ(FormatHashGroups(999999), QStringLiteral("999,999"));
    EXPECT_EQ(FormatHashGroups(250), QStringLiteral("250"));
    EXPECT_EQ(FormatThousands(0), QStringLiteral("0"));
    EXPECT_EQ(FormatThousands(1234567), QStringLiteral("1,234,567"));
    EXPECT_EQ(FormatThousands(-1234), QStringLiteral("-1,234"));
}

// Checks the limits and messages of the add-from-bank form.
TEST(AddFromBankForm, TextsAndLimits)
{
    const AddFromBankForm form(1000, 0);
    EXPECT_EQ(form.iMaxAdd, 1000);
    EXPECT_EQ(form.Instructions(),
              QStringLiteral("You currently have 1,000 credits in the Bank. The maximum credits you may add "
                             "is 1,000.\r\n\r\nEnter the number of credits you wish to add."));
    EXPECT_EQ(form.ProposedAmount(), QStringLiteral("1000"));

    // The cases fit a limit of the smaller of the bank and 9999 less the second argument, floored
    // at 0: 50 and 9990 give min(50, 9) = 9, and 12000 would give a negative room, hence 0.
    EXPECT_EQ(AddFromBankForm(50, 9990).iMaxAdd, 9);
    EXPECT_EQ(AddFromBankForm(50, 12000).iMaxAdd, 0);  // never negative
    EXPECT_EQ(AddFromBankForm(999999, 0).iMaxAdd, 9999);

    // An amount over the limit is refused with a warning that quotes the limit with grouping
    // commas.
    const auto over = form.Ok(QStringLiteral("1001"));
    EXPECT_FALSE(over.accepted);
    EXPECT_EQ(over.warning, QStringLiteral("Please enter an amount less than or equal to 1,000 credits."));
    EXPECT_EQ(form.Ok(QStringLiteral("1000")).amount, 1000);
    // A negative amount is accepted but taken as 0 credits.
    EXPECT_EQ(form.Ok(QStringLiteral("-3")).amount, 0);
    EXPECT_TRUE(form.Ok(QStringLiteral("-3")).accepted);
}

// Pairs the dialog with its form; warnings go to the given callback instead of a message box, so
// the test can count them.
TEST(CreditDialogs, AddFromBankShowsTheFormAndWarnsWhileOpen)
{
    const AddFromBankForm form(50, 9990);
    QStringList warnings;
    frmAddFromBank dialog(form, [&](const QString& w) { warnings << w; });
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Credit Bank"));
    EXPECT_TRUE(dialog.lblInstructions->text().startsWith(QStringLiteral("You currently have 50 credits")));
    EXPECT_EQ(dialog.txtAmount->text(), QStringLiteral("9"));
    dialog.show();
    // Showing the dialog selects the proposed amount so typing replaces it.
    EXPECT_EQ(dialog.txtAmount->selectedText(), QStringLiteral("9"));

    dialog.txtAmount->setText(QStringLiteral("10"));
    dialog.btnOK->click();
    EXPECT_EQ(warnings.size(), 1);
    // A refused amount keeps the dialog open and selects the typed text again for correction.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.txtAmount->selectedText(), QStringLiteral("10"));

    dialog.txtAmount->setText(QStringLiteral("4"));
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.amount(), 4);
}

// Builds the default-amount dialog with 80 already chosen.
TEST(CreditDialogs, DefaultDialogOffersTheNineAmounts)
{
    frmAddCreditsDefault dialog(80);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Credits Default"));
    ASSERT_EQ(dialog.Combo1->count(), 9);
    EXPECT_FALSE(dialog.Combo1->isEditable());
    EXPECT_EQ(dialog.Combo1->currentText(), QStringLiteral("80"));
    dialog.Combo1->setCurrentText(QStringLiteral("200"));
    // chosen() reads the picked entry as a number.
    EXPECT_EQ(dialog.chosen(), 200);
    EXPECT_TRUE(dialog.Label1->text().contains(QStringLiteral("Dollar Sign button.")));
}

TEST(CreditDialogs, ReceiptShowsBothColumns)
{
    // The zero old balance shows as an empty first line in the figures column, while the captions
    // stay in the other label.
    frmCashOut dialog(CashOutReceiptForm{0, 250, 250});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Credit Bank"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Old Balance:\nCredits Added:\nNew Balance:"));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("\n250\n250"));
    EXPECT_TRUE(dialog.Label2->alignment() & Qt::AlignRight);
    EXPECT_TRUE(dialog.btnOK->isDefault());
}

}  // namespace
}  // namespace qn::test
