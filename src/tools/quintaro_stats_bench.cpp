// quintaro-stats-bench: how long the statistics dialog takes to open with a session of 1,000,000
// hands, the charts included. The first opening also pays for the perfect-play figures of the
// game (computed once per game type and bet, then kept); later openings show the dialog's own
// cost. Beside it, the plain way: the credits line drawn with one point per hand instead of the
// reduced series. scripts/bench.sh runs it.

#include "app/TrainerAdvisor.h"
#include "play/Game.h"
#include "play/SetGame.h"
#include "qt/frmGameStats.h"
#include "qt/QtHost.h"
#include "qt/QtReportPrinter.h"
#include "qt/QtStatsCharts.h"
#include "rules/GameVariants.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>

#include <chrono>
#include <cstdio>
#include <random>

namespace {

// Opens the dialog, lets it show, builds the charts it builds after showing and paints it once
// more with them, closes it; milliseconds.
double OpenMs(qn::Game& game)
{
    const auto start = std::chrono::steady_clock::now();
    qn::QtReportPrinter printer;
    qn::frmGameStats dialog(game.host, game.state, game.table, game.trainer, game.session, printer);
    dialog.show();
    QApplication::processEvents();
    dialog.findChild<qn::QtStatsCharts*>()->FinishBuilding();
    dialog.repaint();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    dialog.close();
    return ms;
}

// The plain way for comparison: a chart of the dialog's size with the credits line at one point
// per hand, built and painted once; milliseconds.
double PlainCreditsChartMs(const qn::SessionHistory& history)
{
    const auto start = std::chrono::steady_clock::now();
    QList<QPointF> points;
    points.reserve(qsizetype(history.size()));
    for (std::size_t i = 0; i < history.size(); ++i)
        points.append(QPointF(double(i + 1), history[i].credits));
    auto* line = new QLineSeries;
    line->replace(points);
    auto* chart = new QChart;
    chart->addSeries(line);
    chart->createDefaultAxes();
    QChartView view(chart);
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(540, 236);
    view.show();
    QApplication::processEvents();
    view.repaint();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qn::QtHost host;
    qn::Game game(host);
    game.trainer.analyser = qn::StrategyPerfectPlay();
    qn::SetGame(game, qn::GameTypeWithId(u"jb96"));

    // A million hands of 9/6 at five coins, credits wandering as a real session's do.
    constexpr int64_t kHands = 1'000'000;
    std::mt19937 random(15);
    std::discrete_distribution<int> wins({55, 21, 13, 7, 1, 1, 1, 1});
    constexpr int kPays[] = {0, 5, 10, 15, 20, 30, 45, 125};
    int64_t credits = 100'000;
    for (int64_t i = 0; i < kHands; ++i) {
        const int win = kPays[wins(random)];
        credits += win - 5;
        game.session.history.Add(credits, 5, win, 4.98, qn::GameTypeWithId(u"jb96"));
    }
    game.state.vPoints = credits;
    game.state.vHandsPlayed = kHands;

    const double first = OpenMs(game);
    double best = 1e9;
    double total = 0;
    constexpr int kRuns = 5;
    for (int i = 0; i < kRuns; ++i) {
        const double ms = OpenMs(game);
        best = std::min(best, ms);
        total += ms;
    }
    std::printf("statistics dialog with %lld hands: %.0f ms to open (mean of %d, best %.0f); "
                "first opening %.0f ms, with the game's perfect-play figures\n",
                static_cast<long long>(kHands), total / kRuns, kRuns, best, first);
    std::printf("plain way, the credits chart alone with one point per hand: %.0f ms\n",
                PlainCreditsChartMs(game.session.history));
    return 0;
}
