/*
 * Builds the text of the Credit Bank dialogs and checks the typed amount against iMaxAdd, which
 * the constructor computes. Every amount shown is formatted with FormatHashGroups.
 */
#include "play/CreditForms.h"

#include "play/DefaultCredits.h"
#include "rules/TextNumbers.h"

#include <algorithm>
#include <cmath>

namespace qn {

// For example, 9,500 credits and 2,000 in the bank give min(499, 2,000) = 499, while 10,200
// credits give -201, which is clamped to 0.
AddFromBankForm::AddFromBankForm(int64_t bankBalance, int64_t gameCredits)
    : lBankBalance(bankBalance),
      // Never negative, whatever the credits: a hand can pay them past the meter's 9999.
      iMaxAdd(static_cast<int16_t>(std::clamp<int64_t>(
          std::min(kMaxGameCredits - gameCredits, bankBalance), 0, kMaxGameCredits)))
{
}

QString AddFromBankForm::Instructions() const
{
    return QStringLiteral("You currently have ") + FormatHashGroups(lBankBalance) +
           QStringLiteral(" credits in the Bank. ") + QStringLiteral("The maximum credits you may add is ") +
           FormatHashGroups(iMaxAdd) + QStringLiteral(".") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Enter the number of credits you wish to add.");
}

QString AddFromBankForm::ProposedAmount() const
{
    return QString::number(iMaxAdd);
}

AddFromBankForm::Answer AddFromBankForm::Ok(const QString& typed) const
{
    // LeadingNumber takes the number at the start of the typed text.
    const double x = LeadingNumber(typed);
    if (x > iMaxAdd)
        return {false, 0,
                QStringLiteral("Please enter an amount less than or equal to ") + FormatHashGroups(iMaxAdd) +
                    QStringLiteral(" credits.")};
    // Fractions round to whole credits; nothing at or below zero is taken.
    const int64_t amount = std::max<int64_t>(0, std::llround(x));
    return {true, amount, {}};
}

QStringList DefaultCreditChoices()
{
    QStringList choices;
    // The choices keep the order of kDefaultCreditAmounts.
    for (int16_t amount : kDefaultCreditAmounts)
        choices << QString::number(amount);
    return choices;
}

QString AddCreditsDefaultText()
{
    return QStringLiteral("Select the amount you want to be ") +
           QStringLiteral("the default number of credits added each ") +
           QStringLiteral("time you select Add Default from the ") +
           QStringLiteral("Add Credits menu or when you click on the ") + QStringLiteral("Dollar Sign button. ");
}

QString CashOutReceiptForm::Captions() const
{
    return QStringLiteral("Old Balance:\r\nCredits Added:\r\nNew Balance:");
}

QString CashOutReceiptForm::Amounts() const
{
    // Each line lines up with the caption on the same line of Captions.
    return FormatHashGroups(OldBal) + QStringLiteral("\r\n") + FormatHashGroups(Added) +
           QStringLiteral("\r\n") + FormatHashGroups(NewBal);
}

}  // namespace qn
