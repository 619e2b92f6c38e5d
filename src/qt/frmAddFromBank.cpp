/*
 * Asks for a number of credits to take from the bank and checks the typed text through the form's
 * Ok answer. A refused amount shows the warning and reselects the text for another try. An
 * accepted amount is stored for amount() and closes the dialog.
 */
#include "qt/frmAddFromBank.h"

#include "qt/QtDialogLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qn {

frmAddFromBank::frmAddFromBank(const AddFromBankForm& form, std::function<void(const QString&)> warn,
                               QWidget* parent)
    : QDialog(parent), form_(form), warn_(std::move(warn))
{
    setWindowTitle(QStringLiteral("Credit Bank"));
    lblInstructions = new QLabel(form.Instructions().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtAmount = new QLineEdit(form.ProposedAmount());
    txtAmount->setMaxLength(12);
    LayOutInputDialog(this, lblInstructions, txtAmount, btnOK, btnCancel);
    connect(btnOK, &QPushButton::clicked, this, &frmAddFromBank::okClicked);
}

void frmAddFromBank::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // When the dialog is shown, the proposed amount is selected so that typing replaces it.
    txtAmount->setFocus();
    txtAmount->selectAll();
}

void frmAddFromBank::okClicked()
{
    const AddFromBankForm::Answer answer = form_.Ok(txtAmount->text());
    if (!answer.accepted) {
        warn_(answer.warning);
        txtAmount->setFocus();
        txtAmount->selectAll();
        return;
    }
    amount_ = answer.amount;
    accept();
}

}  // namespace qn
