#pragma once
// "Credit Bank" receipt after a cash-out: old balance, credits added, new balance.

#include "play/CreditForms.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace qn {

class frmCashOut : public QDialog {
    Q_OBJECT
public:
    explicit frmCashOut(const CashOutReceiptForm& receipt, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* btnOK;
};

}  // namespace qn
