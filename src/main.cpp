#include "app/PrepareMainWindow.h"
#include "app/SingleInstance.h"
#include "app/TrainerAdvisor.h"
#include "art/PicturePainter.h"
#include "play/Round.h"
#include "play/Game.h"
#include "qt/frmMain.h"
#include "qt/frmSplash.h"
#include "qt/QtBackgroundWork.h"
#include "qt/QtHost.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>

namespace {

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(qn::RenderIcon(size)));
    return icon;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintaro"));
    QApplication::setApplicationVersion(QStringLiteral("2.0.1"));
    QApplication::setWindowIcon(ProgramIcon());

    qn::SingleInstance instance;
    if (!instance.Acquire()) {
        // The other instance keeps its settings; this one saves nothing.
        QMessageBox::warning(nullptr, qn::kAlreadyRunningTitle, qn::kAlreadyRunningText);
        return 0;
    }

    qn::QtHost host;
    qn::Game game(host);
    // Declared after the game: its end waits for the work under way before the game goes.
    qn::QtBackgroundWork background;
    qn::frmMain window(game, &host);
    // The table is prepared before the splash shows; messages of the preparation (a game file
    // that cannot be opened) come first.
    qn::PrepareMainWindow(game);
    window.RefreshFromModel();
    if (game.table.closeRequested)
        return 1;  // the fatal message has been shown
    window.ApplyPlacement();
    // The strategy's tables and figures of the chosen game are made in the background from now on.
    qn::InstallStrategy(game.trainer, game.state.round, &background);

    qn::frmSplash splash;
    splash.show();

    QTimer::singleShot(qn::kSplashMs, &splash, [&] {
        splash.close();
        window.show();
        window.activateWindow();
    });
    return QApplication::exec();
}
