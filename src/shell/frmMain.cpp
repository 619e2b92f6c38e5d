#include "shell/frmMain.h"

#include "engine/TableLayout.h"

namespace qn {

frmMain::frmMain(Game& game, QWidget* parent) : QMainWindow(parent), game_(game)
{
    setFixedSize(kTableWidth, kTableHeight);
    RefreshFromModel();
}

void frmMain::RefreshFromModel()
{
    setWindowTitle(game_.table.caption);
}

}  // namespace qn
