#pragma once
// Strategy > Game Analysis: shows the chosen game's figures under perfect play. It opens at once;
// figures still being computed show as "…" and fill in when they arrive. Its Bankroll part works
// out the chance of going broke for the credits and hands typed, off the window's thread.

#include "play/PerfectPlayFigures.h"
#include "stats/BankrollAnalysis.h"
#include "stats/GameAnalysis.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;

namespace qn {

struct Game;

class frmGameAnalysis : public QDialog {
    Q_OBJECT
public:
    frmGameAnalysis(Game& game, const GameAnalysisView& view, QWidget* parent = nullptr);

private:
    void Show(const GameAnalysisView& view);
    QWidget* MakeBankrollPart(Game& game);
    void ShowBankroll(const BankrollView& view);

    QLabel* returnLine_;
    QLabel* deviationLine_;
    std::vector<QLabel*> chances_;
    QLineEdit* credits_ = nullptr;
    QLineEdit* hands_ = nullptr;
    QLabel* bankrollLines_ = nullptr;
    std::unique_ptr<BankrollQuestion> bankroll_;
    std::unique_ptr<FiguresListener> listener_;
};

// Shows the dialog for the chosen game modally over `parent`.
void ShowGameAnalysis(Game& game, QWidget* parent);

}  // namespace qn
