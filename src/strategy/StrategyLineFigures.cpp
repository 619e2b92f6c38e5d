#include "strategy/StrategyLineFigures.h"

#include <limits>
#include <unordered_map>

namespace qn {
namespace {

struct Example {
    std::size_t deal = 0;
    unsigned held = 0;
    int32_t weight = -1;  // none yet
};

}  // namespace

std::vector<LineFigures> FiguresOfLines(const StrategyTable& table, const StrategyDeals& deals)
{
    // The first line of each pattern, level by level, as the table is read top down.
    constexpr int kNoLine = std::numeric_limits<int>::max();
    std::unordered_map<uint64_t, int> lineOfBits;
    for (std::size_t line = 0; line < table.lines.size(); ++line)
        lineOfBits.try_emplace(table.lines[line].pattern.bits, static_cast<int>(line));
    std::array<std::vector<int>, kPatternLevels> lineOf;
    for (std::size_t level = 0; level < kPatternLevels; ++level) {
        const auto& patterns = deals.level(static_cast<PatternLevel>(level)).patterns;
        lineOf[level].assign(patterns.size(), kNoLine);
        for (std::size_t p = 0; p < patterns.size(); ++p)
            if (const auto it = lineOfBits.find(patterns[p].bits); it != lineOfBits.end())
                lineOf[level][p] = it->second;
    }

    std::vector<int64_t> decided(table.lines.size());
    std::vector<int64_t> lost(table.lines.size());
    std::vector<Example> bestExample(table.lines.size());  // the line's hold is the best hold
    std::vector<Example> anyExample(table.lines.size());
    for (std::size_t d = 0; d < deals.size(); ++d) {
        const PatternChoice* first = nullptr;
        int firstLine = kNoLine;
        for (std::size_t level = 0; level < kPatternLevels; ++level) {
            const StrategyDeals::Level& l = deals.level(static_cast<PatternLevel>(level));
            for (uint32_t c = l.firsts[d]; c < l.firsts[d + 1]; ++c)
                if (lineOf[level][l.choices[c].pattern] < firstLine) {
                    first = &l.choices[c];
                    firstLine = lineOf[level][first->pattern];
                }
        }
        if (!first)
            continue;
        const auto line = static_cast<std::size_t>(firstLine);
        const unsigned held = table.lines[line].keepLowest ? first->lowest : first->highest;
        const int32_t weight = deals.deal(d).deals;
        const int64_t shortfall = deals.best(d) - deals.value(d, held);
        decided[line] += weight;
        lost[line] += shortfall * weight;
        if (weight > anyExample[line].weight)
            anyExample[line] = {d, held, weight};
        if (shortfall == 0 && weight > bestExample[line].weight)
            bestExample[line] = {d, held, weight};
    }

    std::vector<LineFigures> figures(table.lines.size());
    for (std::size_t line = 0; line < figures.size(); ++line) {
        LineFigures& f = figures[line];
        f.decidedDeals = decided[line];
        f.share = static_cast<double>(decided[line]) / static_cast<double>(deals.dealCount());
        f.cost = deals.Rate(lost[line]);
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
