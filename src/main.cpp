#include "engine/Game.h"
#include "shell/QtHost.h"
#include "shell/frmMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintaro"));
    qn::QtHost host;
    qn::Game game(host);
    qn::frmMain window(game);
    host.SetParentWindow(&window);
    window.show();
    return QApplication::exec();
}
