#pragma once
// What the Credit Bank dialogs show and how they read the player's answer, as plain data the Qt
// dialogs bind to.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace qn {

inline constexpr int64_t kMaxGameCredits = 9999;
inline constexpr int64_t kMaxBankCredits = 999999;

// frmAddFromBank ("Credit Bank"): how many credits to take out of the bank.
struct AddFromBankForm {
    AddFromBankForm(int64_t bankBalance, int64_t gameCredits);

    int64_t lBankBalance;
    int16_t iMaxAdd;  // the smaller of the bank balance and the room left below 9999 credits

    QString Instructions() const;     // lblInstructions
    QString ProposedAmount() const;   // txtAmount's starting text

    struct Answer {
        bool accepted;    // false: the dialog stays open and shows `warning`
        int64_t amount;   // whole credits to move; 0 when nothing is to change
        QString warning;  // titled "Credit Bank"
    };
    // The OK button on the typed text.
    Answer Ok(const QString& typed) const;
};

// frmAddCreditsDefault ("Add Credits Default"): the amounts offered and the explanation.
QStringList DefaultCreditChoices();
QString AddCreditsDefaultText();

// frmCashOut ("Credit Bank"): the receipt of a cash-out.
struct CashOutReceiptForm {
    int64_t OldBal = 0;
    int64_t Added = 0;
    int64_t NewBal = 0;

    QString Captions() const;  // Label1
    QString Amounts() const;   // Label2, right-aligned
};

}  // namespace qn
