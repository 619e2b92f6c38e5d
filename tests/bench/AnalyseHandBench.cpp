// Times the Analyse a Hand window on a new hand, from the cards typed to the 32 holds and the best
// hold's final hands on screen (goal: median 20 ms), beside `quintaro-analyze holds … --detail`
// run in this process on the same hands. The draw tables are made once before timing, as a
// running program has them. Run by scripts/bench.sh; not a test.

#include "qt/frmAnalyseHand.h"
#include "support/TestGame.h"
#include "tools/StrategyCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char* const kHands[] = {"Ac Qd Td 3s 5d", "Jc 4s 4h 7h Td", "As Kd Qh Jc 9s", "2c 3d 8h 9s Kd", "Th Jh Qh Kh 2c"};
constexpr int kRounds = 40;

double Median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qn::test::TestGame t;
    qn::test::UseGame(t.game, QStringLiteral("jb96"));
    QWidget owner;
    // No background work: the figures come in the call.
    qn::frmAnalyseHand* window = qn::ShowAnalyseHand(t.game.host, t.game.state.round, t.game.trainer, &owner);
    auto* cards = window->findChild<QLineEdit*>(QStringLiteral("txtCards"));
    auto* holds = window->findChild<QTableWidget*>(QStringLiteral("lstHolds"));
    cards->setText(QString::fromLatin1(kHands[0]));  // the draw tables, once

    std::vector<double> windowMs;
    std::vector<double> commandMs;
    QElapsedTimer timer;
    for (int round = 0; round < kRounds; ++round) {
        for (const char* hand : kHands) {
            cards->clear();
            timer.start();
            cards->setText(QString::fromLatin1(hand));
            app.processEvents();
            windowMs.push_back(timer.nsecsElapsed() / 1e6);
            if (holds->rowCount() != 32)
                return 1;

            QString out;
            QString err;
            QTextStream outStream(&out);
            QTextStream errStream(&err);
            QStringList args{QStringLiteral("holds"), QStringLiteral("jb96")};
            args << QString::fromLatin1(hand).split(QLatin1Char(' ')) << QStringLiteral("--detail");
            timer.restart();
            qn::RunStrategyAnalyzer(args, outStream, errStream);
            commandMs.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    std::printf("analyse a hand, 9/6 Jacks, %zu hands x %d: window median %6.2f ms (worst %6.2f ms, goal 20 ms); "
                "holds --detail in process median %6.2f ms\n",
                std::size(kHands), kRounds, Median(windowMs), *std::max_element(windowMs.begin(), windowMs.end()),
                Median(commandMs));
    return 0;
}
