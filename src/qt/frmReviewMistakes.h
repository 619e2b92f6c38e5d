#pragma once
// Strategy > Review Mistakes: the current game's mistakes, newest first, with the line of the
// table hints quote; double-clicking one plays its deal again as a practice hand, and Analyse
// closes the list and opens the deal in the analyser.

#include "play/MistakeReview.h"
#include "play/PracticeHand.h"
#include "play/SessionRecording.h"

#include <optional>

#include <QDialog>

class QLabel;
class QTableWidget;

namespace qn {

class Host;
struct GameState;
struct Menus;
struct TrainerState;

class frmReviewMistakes : public QDialog {
    Q_OBJECT
public:
    // Reads the mistakes of the state's round from the trainer; the menus give the hint table size.
    frmReviewMistakes(Host& host, const GameState& state, TrainerState& trainer, const Menus& menus,
                      QWidget* parent = nullptr);
    ~frmReviewMistakes() override;

    // The deal the player asked to analyse when the list closed with Analyse.
    const std::optional<DrawnDeal>& DealToAnalyse() const { return toAnalyse_; }

private:
    void Fill();
    void Practise(int row);
    void Analyse(int row);

    Host& host_;
    const GameState& state_;
    TrainerState& trainer_;
    const Menus& menus_;
    std::vector<TrainerMistake> mistakes_;
    QTableWidget* list_;
    QLabel* note_;
    std::optional<DrawnDeal> toAnalyse_;
};

// One practice hand of `deal`, modal over `parent`; Deal Again starts it afresh.
void ShowPracticeHand(Host& host, const GameState& state, const TrainerState& trainer, const PracticeDeal& deal,
                      QWidget* parent);

void ShowReviewMistakes(Host& host, const GameState& state, TrainerState& trainer, const Menus& menus,
                        QWidget* parent);

}  // namespace qn
