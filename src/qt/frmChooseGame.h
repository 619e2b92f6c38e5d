#pragma once
// Options › Choose Game: every playable game with its pays and perfect-play figures; OK, Enter or
// a double-click plays the game picked. Figures still being computed show as "…" and fill in.

#include "app/GameChoiceList.h"
#include "play/PerfectPlayFigures.h"

#include <QDialog>
#include <memory>

class QTreeWidget;

namespace qn {

struct Game;

class frmChooseGame : public QDialog {
    Q_OBJECT
public:
    explicit frmChooseGame(Game& game, QWidget* parent = nullptr);

    // The game of the selected row.
    std::optional<GameType> Picked() const;

private:
    void ShowFigures();

    Game& game_;
    std::vector<GameChoice> choices_;
    QTreeWidget* list_;
    std::unique_ptr<FiguresListener> listener_;
};

// Shows the dialog over `parent` and plays the game picked.
void ShowChooseGame(Game& game, QWidget* parent);

}  // namespace qn
