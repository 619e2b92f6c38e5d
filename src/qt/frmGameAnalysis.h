#pragma once
// Strategy > Game Analysis: shows the chosen game's figures under perfect play. It opens at once;
// figures still being computed show as "…" and fill in when they arrive.

#include "play/PerfectPlayFigures.h"
#include "stats/GameAnalysis.h"

#include <QDialog>
#include <memory>

class QLabel;

namespace qn {

class frmGameAnalysis : public QDialog {
    Q_OBJECT
public:
    frmGameAnalysis(Game& game, const GameAnalysisView& view, QWidget* parent = nullptr);

private:
    void Show(const GameAnalysisView& view);

    QLabel* returnLine_;
    std::vector<QLabel*> chances_;
    std::unique_ptr<FiguresListener> listener_;
};

// Shows the dialog for the chosen game modally over `parent`.
void ShowGameAnalysis(Game& game, QWidget* parent);

}  // namespace qn
