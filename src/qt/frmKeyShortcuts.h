#pragma once
// The keyboard-shortcuts dialog: the four columns of KeyShortcuts.h and an OK button.

#include <QDialog>

namespace qn {

class frmKeyShortcuts : public QDialog {
    Q_OBJECT
public:
    explicit frmKeyShortcuts(QWidget* parent = nullptr);
};

}  // namespace qn
