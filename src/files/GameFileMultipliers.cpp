#include "files/GameFileMultipliers.h"

#include "files/GameFileScore.h"
#include "rules/GameError.h"

#include <QRegularExpression>
#include <algorithm>

namespace qn {
namespace {

const QString kMultipliers = QStringLiteral("Multipliers=");
constexpr int kHighestMultiplier = 255;  // what a pay table's multiplier row can hold

}  // namespace

QStringList MultiplierLinesOf(const Round& round)
{
    if (!MultipliersInPlay(round))
        return {};
    QStringList values;
    for (int line = 0; line < round.iHandsPerRound; ++line)
        values << QString::number(LineMultiplier(round, line));
    return {kMultipliers + values.join(QLatin1Char(','))};
}

std::optional<std::vector<int16_t>> ParseMultiplierLines(const QStringList& lines, int hands)
{
    const auto line = std::find_if(lines.begin() + std::min<qsizetype>(kScoredGameFileLines, lines.size()), lines.end(),
                                   [](const QString& l) { return l.startsWith(kMultipliers); });
    if (line == lines.end())
        return std::nullopt;
    static const QRegularExpression kList(QStringLiteral("^[0-9]{1,3}(,[0-9]{1,3})*$"));
    const QString value = line->mid(kMultipliers.size());
    if (!kList.match(value).hasMatch())
        throw GameError(err::TypeMismatch);
    std::vector<int16_t> multipliers;
    for (const QString& text : value.split(QLatin1Char(','))) {
        const int multiplier = text.toInt();
        if (multiplier < 1 || multiplier > kHighestMultiplier)
            throw GameError(err::Overflow);
        multipliers.push_back(static_cast<int16_t>(multiplier));
    }
    if (static_cast<int>(multipliers.size()) != hands)
        throw GameError(err::Overflow);
    return multipliers;
}

}  // namespace qn
