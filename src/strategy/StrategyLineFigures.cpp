/*
 * Makes one pass over every deal with PlayEveryDeal and charges each deal's weight to the table
 * line that decides it, along with that weight times the deal's shortfall from its best hold.
 * Deals no line matches are charged to no line. The integer totals are then turned into each
 * line's share and cost. One example deal is also chosen per line, keeping the heaviest deal seen
 * so far.
 */
#include "strategy/StrategyLineFigures.h"

#include "strategy/PlayEveryDeal.h"

namespace qn {
namespace {

struct Example {
    std::size_t deal = 0;
    unsigned held = 0;
    // A weight of −1 loses to any real deal's weight, so the first deal a line decides always
    // becomes its example; the `example.weight >= 0` test later reads −1 as "no deal decided".
    int32_t weight = -1;  // none yet
};

}  // namespace

std::vector<LineFigures> FiguresOfLines(const StrategyTable& table, const StrategyDeals& deals)
{
    std::vector<int64_t> decided(table.lines.size());
    std::vector<int64_t> lost(table.lines.size());
    std::vector<Example> bestExample(table.lines.size());  // the line's hold is the best hold
    std::vector<Example> anyExample(table.lines.size());
    PlayEveryDeal(table, deals, [&](std::size_t d, int firstLine, unsigned held, bool) {
        if (firstLine == kNoTableLine)
            return;
        const auto line = static_cast<std::size_t>(firstLine);
        const int32_t weight = deals.deal(d).deals;
        // Both values are in the deals' integer units, so the shortfall is zero exactly when the
        // line's hold equals the best hold.
        const int64_t shortfall = deals.best(d) - deals.value(d, held);
        decided[line] += weight;
        lost[line] += shortfall * weight;
        // The comparison is strict, so among deals of equal weight the one visited first stays the
        // example.
        if (weight > anyExample[line].weight)
            anyExample[line] = {d, held, weight};
        if (shortfall == 0 && weight > bestExample[line].weight)
            bestExample[line] = {d, held, weight};
    });

    std::vector<LineFigures> figures(table.lines.size());
    for (std::size_t line = 0; line < figures.size(); ++line) {
        LineFigures& f = figures[line];
        f.decidedDeals = decided[line];
        // Share is taken against dealCount(), so the shares of all lines sum to less than one by
        // the share of undecided deals.
        f.share = static_cast<double>(decided[line]) / static_cast<double>(deals.dealCount());
        f.cost = deals.Rate(lost[line]);
        // Prefer a deal on which the line plays perfectly, and fall back to its heaviest deal of
        // any kind.
        const Example& example = bestExample[line].weight >= 0 ? bestExample[line] : anyExample[line];
        if (example.weight >= 0) {
            f.hasExample = true;
            f.example = deals.deal(example.deal).cards;
            f.held = example.held;
        }
    }
    return figures;
}

}  // namespace qn
