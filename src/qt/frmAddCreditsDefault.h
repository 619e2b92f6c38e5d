#pragma once
// "Add Credits Default": picks the credits Add Default adds.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace qn {

class frmAddCreditsDefault : public QDialog {
    Q_OBJECT
public:
    explicit frmAddCreditsDefault(int16_t current, QWidget* parent = nullptr);

    int16_t chosen() const;

    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

}  // namespace qn
