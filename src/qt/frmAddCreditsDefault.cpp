/*
 * A dialog that offers a fixed list of default credit amounts with the current one preselected;
 * chosen() reads the selected entry back as a number.
 */
#include "qt/frmAddCreditsDefault.h"

#include "play/CreditForms.h"
#include "qt/QtDialogLayout.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace qn {

frmAddCreditsDefault::frmAddCreditsDefault(int16_t current, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Add Credits Default"));
    Label1 = new QLabel(AddCreditsDefaultText().trimmed());
    Combo1 = new QComboBox;  // a drop-down list: no free typing
    Combo1->addItems(DefaultCreditChoices());
    // If `current` is not among the choices, the first choice stays selected.
    Combo1->setCurrentText(QString::number(current));
    LayOutInputDialog(this, Label1, Combo1, btnOK, btnCancel);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

int16_t frmAddCreditsDefault::chosen() const
{
    // Text that is not a number reads as 0.
    return static_cast<int16_t>(Combo1->currentText().toInt());
}

}  // namespace qn
