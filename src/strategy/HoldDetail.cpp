/*
 * Buckets a hold's draw counts by pay-table row. Each hand-rank code goes to the row the game's
 * PayRowFor names, or to row 0 when it pays none. Draws, WinSum and the derived figures then read
 * only those per-row counts and wins.
 */
#include "strategy/HoldDetail.h"

#include <cmath>
#include <numeric>
#include <optional>

namespace qn {

HoldDetail DetailOf(const HoldEvaluator& evaluator, const HoldValue& hold)
{
    const std::vector<PayRow> rows = PayRowsOf(evaluator.type());
    HoldDetail detail;
    detail.rowDraws.assign(rows.size() + 1, 0);
    detail.rowWins.assign(rows.size() + 1, 0);
    for (int code = 0; code < kRankCodeCount; ++code) {
        const int64_t draws = hold.endings[static_cast<std::size_t>(code)];
        // The game's own lookup decides the row, so a code lands where the payout puts it.
        const std::optional<PayRow> paid = PayRowFor(evaluator.type(), code);
        // Row 0 stays when PayRowFor gives nothing or no row has the paid category; the loop stops
        // at the first match.
        std::size_t row = 0;
        for (std::size_t i = 0; paid && i < rows.size() && row == 0; ++i)
            if (rows[i].category == paid->category)
                row = i + 1;
        detail.rowDraws[row] += draws;
        if (row != 0)
            detail.rowWins[row] = evaluator.wins()[static_cast<std::size_t>(code)];
    }
    return detail;
}

int64_t HoldDetail::Draws() const
{
    return std::accumulate(rowDraws.begin(), rowDraws.end(), int64_t{0});
}

int64_t HoldDetail::WinSum() const
{
    int64_t sum = 0;
    for (std::size_t row = 0; row < rowDraws.size(); ++row)
        sum += rowDraws[row] * rowWins[row];
    return sum;
}

double HoldDetail::ExpectedWin() const
{
    return static_cast<double>(WinSum()) / static_cast<double>(Draws());
}

double HoldDetail::WinDeviation() const
{
    // n · Σ x² − (Σ x)² in whole numbers, so no rounding makes it negative.
    __int128 squares = 0;
    for (std::size_t row = 0; row < rowDraws.size(); ++row)
        squares += static_cast<__int128>(rowDraws[row]) * rowWins[row] * rowWins[row];
    const __int128 sum = WinSum();
    const double n = static_cast<double>(Draws());
    // Dividing the root by n turns the whole-number form into the standard deviation. Draws
    // winning 0 and 2 give n=2, Σx²=4, Σx=2, so 8−4=4, root 2, over 2 equals 1.
    return std::sqrt(static_cast<double>(squares * Draws() - sum * sum)) / n;
}

double HoldDetail::WinChance() const
{
    // Only rows with a positive win count, so row 0 never does.
    int64_t winning = 0;
    for (std::size_t row = 0; row < rowDraws.size(); ++row)
        if (rowWins[row] > 0)
            winning += rowDraws[row];
    return static_cast<double>(winning) / static_cast<double>(Draws());
}

}  // namespace qn
