#include "engine/Game.h"
#include "shell/PrepareMainWindow.h"
#include "shell/QtHost.h"
#include "shell/SingleInstance.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "strategy/PerfectPlay.h"
#include "resources/PicturePainter.h"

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
    game.session.bestExpectedWin = [](qn::GameType type, int coins, const qn::FiveCards& deal) {
        // Ready by the time the statistics are opened: the hands chart uses five coins between hands.
        qn::PreparePerfectPlay(type, coins);
        qn::PreparePerfectPlay(type, 5);
        return qn::BestExpectedWin(type, coins, deal);
    };
    game.session.perfectPlay = qn::PerfectPlayFiguresOf;
    qn::frmMain window(game, &host);
    // The table is prepared before the splash shows; messages of the preparation (a game file
    // that cannot be opened) come first.
    qn::PrepareMainWindow(game);
    window.RefreshFromModel();
    if (game.table.closeRequested)
        return 1;  // the fatal message has been shown
    window.ApplyPlacement();

    qn::frmSplash splash;
    splash.show();

    QTimer::singleShot(qn::kSplashMs, &splash, [&] {
        splash.close();
        window.show();
        window.activateWindow();
    });
    return QApplication::exec();
}
