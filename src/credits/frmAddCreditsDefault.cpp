#include "credits/frmAddCreditsDefault.h"

#include "credits/CreditForms.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qn {

frmAddCreditsDefault::frmAddCreditsDefault(int16_t current, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Add Credits Default"));
    Label1 = new QLabel(AddCreditsDefaultText().trimmed());
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(300);
    Combo1 = new QComboBox;  // a drop-down list: no free typing
    Combo1->addItems(DefaultCreditChoices());
    Combo1->setCurrentText(QString::number(current));
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnCancel = new QPushButton(QStringLiteral("Cancel"));
    btnOK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Combo1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int16_t frmAddCreditsDefault::chosen() const
{
    return static_cast<int16_t>(Combo1->currentText().toInt());
}

}  // namespace qn
