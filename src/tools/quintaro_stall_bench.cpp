// quintaro-stall-bench: the longest time the window's event loop goes unanswered while a script
// plays the game as a player would. A 1 ms timer measures the gaps between its ticks; any gap
// beyond a few milliseconds is a moment the window could not repaint or take input. The script
// opens the statistics at once (while the start-up work runs), plays hands at every bet, changes
// game twice with a hand after each change, then opens the statistics and Game Analysis. Goal:
// no stall above 50 ms. Settings and files go to a temporary folder. scripts/bench.sh runs it.

#include "app/OptionsMenu.h"
#include "app/PrepareMainWindow.h"
#include "app/TrainerAdvisor.h"
#include "play/AddCredits.h"
#include "play/Betting.h"
#include "play/Game.h"
#include "play/HandCycle.h"
#include "play/PlayerInput.h"
#include "play/SetGame.h"
#include "qt/frmMain.h"
#include "qt/QtBackgroundWork.h"
#include "qt/QtHost.h"
#include "qt/QtMenus.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kGoalMs = 50;
constexpr int kDialogOpenMs = 400;  // how long each dialog stays open before the script closes it

// The longest gap between ticks of a 1 ms timer, and the step of the script it fell in.
class StallMonitor {
public:
    StallMonitor()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        clock_.start();
        timer_.start();
    }
    void SetStep(const std::string& step) { step_ = step; }
    double LongestMs() const { return longestMs_; }
    const std::string& LongestStep() const { return longestStep_; }

private:
    void Tick()
    {
        const double now = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        const double gap = now - lastMs_;
        lastMs_ = now;
        if (gap > longestMs_) {
            longestMs_ = gap;
            longestStep_ = step_;
        }
    }

    QTimer timer_;
    QElapsedTimer clock_;
    double lastMs_ = 0;
    double longestMs_ = 0;
    std::string step_ = "start";
    std::string longestStep_;
};

struct Step {
    std::string name;
    std::function<void()> run;
};

// Plays one hand at `coins` through the player's input path: bets, deals, draws holding nothing.
void PlayHand(qn::Game& game, qn::frmMain& window, int coins)
{
    for (int i = 0; i < coins; ++i)
        qn::RunMenuCommand(game, qn::BetOne);
    if (game.state.round.iGameState != qn::kDrawPending)  // the fifth coin deals by itself
        qn::RunMenuCommand(game, qn::DealOrDraw);
    window.RefreshFromModel();
    qn::RunMenuCommand(game, qn::DealOrDraw);
    window.RefreshFromModel();
}

// Triggers a menu item that opens a modal dialog, and closes the dialog once it has been open for
// a while (the timer fires inside the dialog's own event loop).
void OpenDialogFor(QAction* action)
{
    QTimer::singleShot(kDialogOpenMs, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    action->trigger();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The first run registers file types and writes settings: all of it into a folder of our own.
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toLocal8Bit());
    QApplication app(argc, argv);

    qn::QtHost host;
    qn::Game game(host);
    qn::QtBackgroundWork background;
    qn::frmMain window(game, &host);
    qn::PrepareMainWindow(game);
    game.state.bFirstTime = false;  // no Getting Started box
    game.state.bSoundEffects = false;
    game.state.bDoubleUp = false;
    game.menus.OptionsMenu_DoubleUp.checked = false;
    game.state.iDefaultPoints = 30000;
    qn::AddDefault(game.host, game.state, game.table);
    window.RefreshFromModel();
    window.show();

    StallMonitor monitor;
    // As the program's start does: the chosen game's strategy is prepared while the splash shows.
    std::vector<Step> steps;
    steps.push_back({"start-up strategy work", [&] { qn::InstallStrategy(game.trainer, game.state.round, &background); }});
    QAction* statistics = window.menus()->ActionFor(game.menus.GameMenu_Stats);
    QAction* analysis = window.menus()->ActionFor(game.menus.StrategyMenu_GameAnalysis);
    steps.push_back({"statistics during the start-up work", [&] { OpenDialogFor(statistics); }});
    for (int coins = 1; coins <= 5; ++coins)
        for (int hand = 0; hand < 3; ++hand)
            steps.push_back({"hands at " + std::to_string(coins) + " coins", [&, coins] { PlayHand(game, window, coins); }});
    for (qn::GameType type : {qn::GameTypeWithId(u"dw"), qn::GameTypeWithId(u"jp")}) {
        const std::string name = qn::GameTypeId(type).toStdString();
        steps.push_back({"change game to " + name, [&, type] { qn::RunMenuCommand(game, [type](qn::Game& g) { qn::ChooseGame(g, type); }); }});
        for (int coins = 1; coins <= 5; ++coins)
            steps.push_back({"hands of " + name + " at " + std::to_string(coins) + " coins",
                             [&, coins] { PlayHand(game, window, coins); }});
    }
    steps.push_back({"statistics", [&] { OpenDialogFor(statistics); }});
    steps.push_back({"Game Analysis", [&] { OpenDialogFor(analysis); }});

    // One step at a time, with 20 ms between them in which the monitor ticks on an idle loop.
    std::size_t next = 0;
    QElapsedTimer total;
    total.start();
    std::function<void()> runNext = [&] {
        if (next == steps.size()) {
            QApplication::exit(0);  // quit() would ask the window to close, and it asks to save
            return;
        }
        const Step& step = steps[next++];
        std::fprintf(stderr, "%s\n", step.name.c_str());  // where a stuck script stopped
        monitor.SetStep(step.name);
        step.run();
        monitor.SetStep("between steps");
        QTimer::singleShot(20, runNext);
    };
    QTimer::singleShot(20, runNext);
    QApplication::exec();

    const double longest = monitor.LongestMs();
    std::printf("longest stall of the window's event loop: %.0f ms, in \"%s\" (goal %d ms); script %.1f s\n", longest,
                monitor.LongestStep().c_str(), kGoalMs, static_cast<double>(total.elapsed()) / 1000.0);
    std::fflush(stdout);  // the end waits for the background work under way
    return longest <= kGoalMs ? 0 : 1;
}
