#include "credits/frmAddFromBank.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qn {

frmAddFromBank::frmAddFromBank(const AddFromBankForm& form, std::function<void(const QString&)> warn,
                               QWidget* parent)
    : QDialog(parent), form_(form), warn_(std::move(warn))
{
    setWindowTitle(QStringLiteral("Credit Bank"));
    lblInstructions = new QLabel(form.Instructions().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblInstructions->setWordWrap(true);
    lblInstructions->setMinimumWidth(320);
    txtAmount = new QLineEdit(form.ProposedAmount());
    txtAmount->setMaxLength(12);
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnCancel = new QPushButton(QStringLiteral("Cancel"));
    btnOK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInstructions);
    layout->addWidget(txtAmount);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOK, &QPushButton::clicked, this, &frmAddFromBank::okClicked);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmAddFromBank::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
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
