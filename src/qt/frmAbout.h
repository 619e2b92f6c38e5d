#pragma once
// The About box: icon, version and legal lines, the disclaimer, OK and System Info.

#include <QDialog>

namespace qn {

class Host;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(Host& host, const QString& appTitle, QWidget* parent = nullptr);
};

}  // namespace qn
