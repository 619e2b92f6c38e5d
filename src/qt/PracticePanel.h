#pragma once
// A practice hand in a dialog: the five cards of a deal, clicked to hold, a Draw button, and what
// the hold was worth against the best one. It touches nothing of the game on the table.

#include "play/PracticeHand.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QToolButton;

namespace qn {

class Host;
struct GameState;
struct TrainerState;

class PracticePanel : public QWidget {
    Q_OBJECT
public:
    PracticePanel(Host& host, const GameState& state, const TrainerState& trainer, QWidget* parent = nullptr);

    // Shows the deal, nothing held, ready for a draw.
    void Show(const PracticeDeal& deal);

signals:
    // The draw was judged (the advice may come a moment after the draw).
    void judged(bool right);

private:
    void ShowCards(const FiveCards& cards);
    void ShowHeld();
    void Draw();

    Host& host_;
    const GameState& state_;
    const TrainerState& trainer_;
    PracticeDeal deal_;
    unsigned held_ = 0;
    bool drawn_ = false;
    std::array<QToolButton*, 5> cards_{};
    std::array<QLabel*, 5> heldMarks_{};
    QPushButton* draw_;
    QLabel* result_;
    QLabel* verdict_;
};

}  // namespace qn
