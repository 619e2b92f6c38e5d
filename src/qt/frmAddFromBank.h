#pragma once
// "Credit Bank": asks how many credits to take out of the bank.

#include "play/CreditForms.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn {

class frmAddFromBank : public QDialog {
    Q_OBJECT
public:
    // `warn` shows the over-the-maximum warning (a message box owned by the caller's host).
    frmAddFromBank(const AddFromBankForm& form, std::function<void(const QString&)> warn,
                   QWidget* parent = nullptr);

    // The credits to take, valid after the dialog was accepted.
    int64_t amount() const { return amount_; }

    QLabel* lblInstructions;
    QLineEdit* txtAmount;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void okClicked();

    const AddFromBankForm form_;  // a copy: the dialog may outlive the caller's form
    std::function<void(const QString&)> warn_;
    int64_t amount_ = 0;
};

}  // namespace qn
