/*
 * Turns each strategy table size's line for the analysed deal into a verdict text for display
 * beside the ranked holds. The verdict compares the hold that line picks with the analysis's best
 * hold. A size whose line LineFor does not return keeps a "making…" placeholder marked not ready.
 */
#include "app/AnalysisTableLines.h"

#include "app/HandAnalysisText.h"
#include "play/StrategyTables.h"

namespace qn {

std::vector<TableLineVerdict> TableLineVerdicts(StrategyTables* tables, const HandAnalysis& analysis)
{
    std::vector<TableLineVerdict> verdicts;
    // With null tables the result is empty, not kTableSizeCount placeholders.
    if (!tables)
        return verdicts;
    for (int size = 0; size < kTableSizeCount; ++size) {
        TableLineVerdict verdict{QString::fromLatin1(kTableSizeNames[static_cast<std::size_t>(size)]),
                                 QStringLiteral("making\u2026"), false};
        if (const auto line = tables->LineFor(analysis.type, size, analysis.deal)) {
            const HoldValue& picked = analysis.Of(line->held).value;
            const HoldValue& best = analysis.Best().value;
            // The shortfall is best minus picked expected win to six decimals; for example, 1.25
            // and 1.0 give "0.250000 credits less than the best".
            const QString worth =
                SameValue(picked, best)
                    ? QStringLiteral("the best hold")
                    : QStringLiteral("%1 credits less than the best")
                          .arg(QString::number(best.ExpectedWin() - picked.ExpectedWin(), 'f', 6));
            verdict.text = QStringLiteral("line %1, %2: %3 \u2014 %4")
                               .arg(line->number)
                               .arg(line->text, HoldSymbols(analysis.deal, line->held), worth);
            // Only a size whose line was returned is marked ready; the others keep the placeholder
            // text.
            verdict.ready = true;
        }
        verdicts.push_back(std::move(verdict));
    }
    return verdicts;
}

}  // namespace qn
