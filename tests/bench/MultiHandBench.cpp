// Times a round of one hand beside a round of 100: the engine's draw and evaluation of every hand
// (goal for 100 hands: 2 ms), and a cached repaint of the table at 200 % (goal: 16 ms).
// Run by scripts/bench.sh; not a test.

#include "app/OptionsMenu.h"
#include "app/TableZoom.h"
#include "play/Betting.h"
#include "play/HandCycle.h"
#include "qt/QtTableView.h"
#include "support/TablePlay.h"
#include "table/ExtraHandsLayout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// A table that plays `hands` hands a round at Instant speed with credits for every round.
struct RoundTable : qn::test::PlayTable {
    explicit RoundTable(int hands) : PlayTable("jb96", 30000)
    {
        qn::ChooseHands(game, hands);
        qn::ChooseSpeed(state, game.menus, qn::PlaySpeed::Instant);
        state.bSoundEffects = false;
    }

    // Deals, holds the first two cards and times the draw alone.
    double DrawMs()
    {
        qn::PlayMax(game);
        HoldPositions({1, 2});
        QElapsedTimer timer;
        timer.start();
        qn::DealOrDraw(game);
        return timer.nsecsElapsed() / 1e6;
    }
};

void MeasureDraw(int hands)
{
    RoundTable table(hands);
    std::vector<double> ms;
    for (int i = 0; i < 300; ++i) {
        if (table.state.vPoints < 5 * hands)
            table.state.vPoints += 10000;
        ms.push_back(table.DrawMs());
    }
    std::printf("draw and evaluation, %3d hand%s: median %7.3f ms, worst %7.3f ms\n", hands, hands == 1 ? " " : "s",
                Median(ms), *std::max_element(ms.begin(), ms.end()));
}

void MeasureRepaint(int hands)
{
    RoundTable table(hands);
    table.DrawMs();
    qn::QtTableView view(table.game.table, table.game.state.round, {});
    const QSize size = qn::TableSizeAt(200, qn::ExtraHandsBandHeight(table.table));
    view.resize(size);
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    timer.start();
    view.render(&canvas);
    const double first = timer.nsecsElapsed() / 1e6;
    std::vector<double> ms;
    for (int i = 0; i < 30; ++i) {
        timer.restart();
        view.render(&canvas);
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("table at 200 %%, %3d hand%s, %4dx%-4d: first %6.1f ms, cached: median %5.1f ms, worst %5.1f ms\n",
                hands, hands == 1 ? " " : "s", size.width(), size.height(), first, Median(ms),
                *std::max_element(ms.begin(), ms.end()));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int hands : {1, 100})
        MeasureDraw(hands);
    for (int hands : {1, 100})
        MeasureRepaint(hands);
    return 0;
}
