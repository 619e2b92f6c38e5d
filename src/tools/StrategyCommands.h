#pragma once
// The strategy commands of quintaro-analyze:
//   holds GAME CARD CARD CARD CARD CARD [--coins N] [--pays P,P,...] [--detail]
//   return GAME [--coins N] [--pays P,P,...]
//   return GAME --lines 3|5|10 --multipliers [--pays P,P,...]
//   strategy GAME [--tier beginner|standard|expert] [--hold CARD CARD CARD CARD CARD] [--coins N] [--pays P,P,...]
//   ruin GAME CREDITS HANDS [--coins N] [--pays P,P,...]
// Any other command goes to RunAnalyzer. Same contract: results to `out`, one line per error to
// `err`, exit status 0 or 2 for bad input.

#include <QStringList>

class QTextStream;

namespace qn {

int RunStrategyAnalyzer(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace qn
