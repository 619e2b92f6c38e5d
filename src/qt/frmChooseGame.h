#pragma once
// Options › Choose Game: every playable game with its pays and perfect-play figures; OK, Enter or
// a double-click plays the game picked. Figures still being computed show as "…" and fill in.

#include "app/GameChoiceList.h"
#include "play/PerfectPlayFigures.h"

#include <QDialog>
#include <functional>
#include <memory>

class QTreeWidget;

namespace qn {

struct Round;
struct TrainerState;

class frmChooseGame : public QDialog {
    Q_OBJECT
public:
    // Lists the trainer's figures with the round's game selected.
    frmChooseGame(const Round& round, TrainerState& trainer, QWidget* parent = nullptr);

    // The game of the selected row.
    std::optional<GameType> Picked() const;

private:
    void ShowFigures();

    TrainerState& trainer_;
    std::vector<GameChoice> choices_;
    QTreeWidget* list_;
    std::unique_ptr<FiguresListener> listener_;
};

// Shows the dialog over `parent` and hands the game picked to `play`.
void ShowChooseGame(const Round& round, TrainerState& trainer, QWidget* parent,
                    const std::function<void(GameType)>& play);

}  // namespace qn
