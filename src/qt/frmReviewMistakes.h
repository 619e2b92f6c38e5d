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

struct Game;

class frmReviewMistakes : public QDialog {
    Q_OBJECT
public:
    frmReviewMistakes(Game& game, QWidget* parent = nullptr);
    ~frmReviewMistakes() override;

    // The deal the player asked to analyse when the list closed with Analyse.
    const std::optional<DrawnDeal>& DealToAnalyse() const { return toAnalyse_; }

private:
    void Fill();
    void Practise(int row);
    void Analyse(int row);

    Game& game_;
    std::vector<TrainerMistake> mistakes_;
    QTableWidget* list_;
    QLabel* note_;
    std::optional<DrawnDeal> toAnalyse_;
};

// One practice hand of `deal`, modal over `parent`; Deal Again starts it afresh.
void ShowPracticeHand(Game& game, const PracticeDeal& deal, QWidget* parent);

void ShowReviewMistakes(Game& game, QWidget* parent);

}  // namespace qn
