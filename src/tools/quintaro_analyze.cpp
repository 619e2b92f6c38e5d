// quintaro-analyze: ranks hands and counts deal frequencies with the game's own evaluator.

#include "engine/HandAnalyzer.h"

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
    return qn::RunAnalyzer(args, out, err);
}
