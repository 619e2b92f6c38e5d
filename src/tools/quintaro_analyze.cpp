// quintaro-analyze: ranks hands, counts deal frequencies, values every hold of a deal and works
// out each game's return under perfect play, all with the game's own evaluator and pays.

#include "tools/StrategyCommands.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return qn::RunStrategyAnalyzer(args, out, err);
}
