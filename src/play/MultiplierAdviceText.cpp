#include "play/MultiplierAdviceText.h"

#include "play/HoldAdvice.h"
#include "play/Trainer.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <map>

namespace qn {
namespace {

// Counts 0..10 become words; anything else, such as 12, stays as digits.
QString CountWord(int count)
{
    static const std::array<const char*, 11> kWords = {"no",  "one",   "two",   "three", "four", "five",
                                                       "six", "seven", "eight", "nine",  "ten"};
    return count >= 0 && count < static_cast<int>(kWords.size()) ? QLatin1String(kWords[static_cast<std::size_t>(count)])
                                                                  : QString::number(count);
}

// "hold 5♥ 5♦", or "discard all" for the hold of nothing.
QString HoldPhrase(const FiveCards& hand, unsigned mask)
{
    return mask == 0 ? QStringLiteral("discard all") : QStringLiteral("hold ") + HoldText(hand, mask);
}

}  // namespace

// Groups lines by multiplier, highest first, ignoring multipliers of 1 or less. For {12, 12, 2, 1}
// the map holds 12→2 and 2→1, giving "12× on two lines and 2× on one". For {5, 3, 2} it gives "5×
// on one line, 3× on one and 2× on one".
QString LineMultipliersText(const std::vector<int>& multipliers)
{
    std::map<int, int, std::greater<>> linesBy;  // multiplier -> lines carrying it, highest first
    for (const int m : multipliers)
        if (m > 1)
            ++linesBy[m];
    if (linesBy.empty())
        return QStringLiteral("1\u00d7 on every line");
    QStringList groups;
    for (const auto& [multiplier, lines] : linesBy) {
        QString group = QStringLiteral("%1\u00d7 on %2").arg(multiplier).arg(CountWord(lines));
        // Only the first group names "line" or "lines"; later groups leave the noun understood.
        if (groups.isEmpty())
            group += lines == 1 ? QStringLiteral(" line") : QStringLiteral(" lines");
        groups << group;
    }
    const QString last = groups.takeLast();
    // A single group is returned alone; otherwise the last group is joined with "and" after the
    // comma-separated rest.
    return groups.isEmpty() ? last : groups.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString MultiplierHoldText(const FiveCards& hand, const HoldAdvice& advice)
{
    // Nothing is said unless multipliers apply, there is a best hold, and that hold differs from
    // the best one without multipliers.
    if (advice.multipliers.empty() || advice.holds.empty() || advice.Best().mask == advice.plainBest)
        return {};
    return QStringLiteral("With %1, %2 (without multipliers: %3)")
        .arg(LineMultipliersText(advice.multipliers), HoldPhrase(hand, advice.Best().mask), HoldPhrase(hand, advice.plainBest));
}

}  // namespace qn
