#pragma once
// Strategy > Drill: practice hands from the player's mistakes and close calls, one after another,
// each until answered right twice in a row, with the running count of right and wrong.

#include "play/Drill.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace qn {

class Host;
struct GameState;
struct TrainerState;
class PracticePanel;

class frmDrill : public QDialog {
    Q_OBJECT
public:
    frmDrill(Host& host, const GameState& state, TrainerState& trainer, QWidget* parent = nullptr);

private:
    void Begin(Drill drill);
    void Answered(bool right);
    void Next();

    Drill drill_;
    PracticePanel* panel_;
    QLabel* source_;
    QLabel* count_;
    QPushButton* next_;
};

void ShowDrill(Host& host, const GameState& state, TrainerState& trainer, QWidget* parent);

}  // namespace qn
