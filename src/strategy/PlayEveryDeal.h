#pragma once
// The table read as a player reads it, over every deal class: the first line each deal matches and
// the hold it makes. The loss, the check of hands kept whole and the strategy card's figures are all
// sums over this one walk.

#include "strategy/StrategyDeals.h"
#include "strategy/StrategyTable.h"

#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace qn {

// Calls visit(deal, line, held, unresolved) for every deal with the table's line (0 = the first) and hold;
// line is kNoTableLine and held 0 where no line matches.
constexpr int kNoTableLine = std::numeric_limits<int>::max();

template <typename Visit>
void PlayEveryDeal(const StrategyTable& table, const StrategyDeals& deals, Visit visit)
{
    // The table's line of each pattern the deals contain, level by level.
    std::unordered_map<uint64_t, int> lineOfBits;
    for (std::size_t line = 0; line < table.lines.size(); ++line)
        lineOfBits.try_emplace(table.lines[line].pattern.bits, static_cast<int>(line));
    std::array<std::vector<int>, kPatternLevels> lineOf;
    for (std::size_t level = 0; level < kPatternLevels; ++level) {
        const auto& patterns = deals.level(static_cast<PatternLevel>(level)).patterns;
        lineOf[level].assign(patterns.size(), kNoTableLine);
        for (std::size_t p = 0; p < patterns.size(); ++p)
            if (const auto it = lineOfBits.find(patterns[p].bits); it != lineOfBits.end())
                lineOf[level][p] = it->second;
    }
    for (std::size_t d = 0; d < deals.size(); ++d) {
        const PatternChoice* first = nullptr;
        int firstLine = kNoTableLine;
        for (std::size_t level = 0; level < kPatternLevels; ++level) {
            const StrategyDeals::Level& l = deals.level(static_cast<PatternLevel>(level));
            for (uint32_t c = l.firsts[d]; c < l.firsts[d + 1]; ++c)
                if (lineOf[level][l.choices[c].pattern] < firstLine) {
                    first = &l.choices[c];
                    firstLine = lineOf[level][first->pattern];
                }
        }
        if (!first) {
            visit(d, kNoTableLine, 0u, false);
            continue;
        }
        const bool keepLowest = table.lines[static_cast<std::size_t>(firstLine)].keepLowest;
        visit(d, firstLine, static_cast<unsigned>(keepLowest ? first->lowest : first->highest),
              keepLowest ? first->unresolvedLowest : first->unresolvedHighest);
    }
}


}  // namespace qn
