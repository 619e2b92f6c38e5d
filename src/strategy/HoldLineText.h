#pragma once
// A hold as one line of text, the way `quintaro-analyze holds` prints it and the Analyse a Hand
// window copies it: the value in credits, the kept cards by their short names with "--" for each
// card drawn, then, for the detail, the standard deviation, the chance of a win and the draws
// ending in each pay row.

#include "rules/HandEvaluator.h"
#include "strategy/HoldDetail.h"

#include <QString>

namespace qn {

// "2.371570  Ac Qd -- -- --"
QString HoldLine(const FiveCards& deal, const HoldValue& hold);
// "  sd S  win P  counts 1:N 2:N … 0:N": the pay rows from the top, then no paying hand.
QString HoldDetailText(const HoldDetail& detail);

}  // namespace qn
