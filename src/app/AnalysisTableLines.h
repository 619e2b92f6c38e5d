#pragma once
// Beside the ranked holds, what each strategy table (Beginner, Standard, Expert) of the game does
// with the deal: the line that picks a hold, the hold, and whether it is the best. The tables are
// made in the background at five coins; until a table is ready its verdict says so and asking
// starts the making, so the window never waits.

#include "app/HandAnalysis.h"

#include <QString>
#include <vector>

namespace qn {

class StrategyTables;

struct TableLineVerdict {
    QString size;  // "Standard"
    QString text;  // "line 3, 4 to a royal flush: A♣ Q♦ — the best hold", or "making…"
    bool ready = false;
};

// One verdict a size; with no tables, none.
std::vector<TableLineVerdict> TableLineVerdicts(StrategyTables* tables, const HandAnalysis& analysis);

}  // namespace qn
