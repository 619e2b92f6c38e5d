#pragma once
// The title artwork shown for a moment while the main window is prepared.

#include <QWidget>

namespace qn {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

inline constexpr int kSplashMs = 2500;

}  // namespace qn
