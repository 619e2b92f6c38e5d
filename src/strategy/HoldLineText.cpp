/*
 * Formats a hold and its detail as single text lines: the value, then each dealt position's card
 * if held or "--".
 */
#include "strategy/HoldLineText.h"

#include "rules/Cards.h"

namespace qn {

QString HoldLine(const FiveCards& deal, const HoldValue& hold)
{
    // The trailing space plus the space before each card leaves two spaces before the first card.
    QString line = QString::number(hold.ExpectedWin(), 'f', 6) + QLatin1Char(' ');
    for (std::size_t position = 0; position < deal.size(); ++position)
        line += QLatin1Char(' ') +
                ((hold.held >> position) & 1u ? ShortCardName(deal[position]) : QStringLiteral("--"));
    return line;
}

QString HoldDetailText(const HoldDetail& detail)
{
    QString text = QStringLiteral("  sd %1  win %2  counts")
                       .arg(QString::number(detail.WinDeviation(), 'f', 6), QString::number(detail.WinChance(), 'f', 6));
    for (std::size_t row = 1; row < detail.rowDraws.size(); ++row)
        text += QStringLiteral(" %1:%2").arg(row).arg(detail.rowDraws[row]);
    return text + QStringLiteral(" 0:%1").arg(detail.rowDraws[0]);
}

}  // namespace qn
