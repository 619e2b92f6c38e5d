#pragma once
// The About box: icon, version and legal lines, the disclaimer, OK and System Info.

#include <QDialog>

namespace qn {

struct Game;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(Game& game, QWidget* parent = nullptr);
};

}  // namespace qn
