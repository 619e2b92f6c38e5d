#include "play/HoldAdvice.h"

#include "rules/ExpectedWin.h"

#include <algorithm>

namespace qn {

bool WorthLess(const AdvisedHold& a, const AdvisedHold& b)
{
    return CompareExpectedWins(a.winSum, a.drawCount, b.winSum, b.drawCount) < 0;
}

// Win sums stay below 2^33 and draw counts below 2^21, so the cross products fit 64 bits.
double CostOf(const AdvisedHold& chosen, const AdvisedHold& best)
{
    const int64_t numerator = best.winSum * chosen.drawCount - chosen.winSum * best.drawCount;
    return static_cast<double>(numerator) / (static_cast<double>(best.drawCount) * static_cast<double>(chosen.drawCount));
}

AdvisedHold HoldAdvice::Of(unsigned mask) const
{
    const auto it = std::find_if(holds.begin(), holds.end(), [mask](const AdvisedHold& h) { return h.mask == mask; });
    return it != holds.end() ? *it : AdvisedHold{mask, 0, 1};
}

}  // namespace qn
