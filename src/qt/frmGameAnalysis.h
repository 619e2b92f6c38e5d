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

class Host;
struct Round;
struct TrainerState;

class frmGameAnalysis : public QDialog {
    Q_OBJECT
public:
    // Shows `view` of the round's game, and the trainer's figures for it as they arrive.
    frmGameAnalysis(Host& host, const Round& round, TrainerState& trainer, const GameAnalysisView& view,
                    QWidget* parent = nullptr);

private:
    void Show(const GameAnalysisView& view);
    QWidget* MakeBankrollPart(Host& host, const Round& round, TrainerState& trainer);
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
void ShowGameAnalysis(Host& host, const Round& round, TrainerState& trainer, QWidget* parent);

}  // namespace qn
