#pragma once
// The main window: renders the table and menus model and turns input into handler calls.

#include "engine/Game.h"

#include <QMainWindow>

namespace qn {

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(Game& game, QWidget* parent = nullptr);

    // Copies the model's caption and state to the window.
    void RefreshFromModel();

private:
    Game& game_;
};

}  // namespace qn
