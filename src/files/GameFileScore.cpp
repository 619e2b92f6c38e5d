#include "files/GameFileScore.h"

#include "files/GameFileRecord.h"
#include "rules/GameError.h"

#include <QRegularExpression>
#include <algorithm>

namespace qn {
namespace {

const QString kDecisions = QStringLiteral("Decisions=");
const QString kMistakes = QStringLiteral("Mistakes=");
const QString kMistakeCost = QStringLiteral("MistakeCost=");

// The value after the key, which must be exactly there, when the value has the form.
QString ValueAfter(const QString& line, const QString& key, const QRegularExpression& form)
{
    const QString value = line.mid(key.size());
    if (!line.startsWith(key) || !form.match(value).hasMatch())
        throw GameError(err::TypeMismatch);
    return value;
}

int64_t CountOf(const QString& line, const QString& key)
{
    static const QRegularExpression kDigits(QStringLiteral("^[0-9]{1,18}$"));
    return ValueAfter(line, key, kDigits).toLongLong();
}

double CreditsOf(const QString& line, const QString& key)
{
    static const QRegularExpression kAmount(QStringLiteral("^[0-9]{1,15}(\\.[0-9]{1,6})?$"));
    return ValueAfter(line, key, kAmount).toDouble();
}

}  // namespace

QStringList ScoreLinesOf(const StrategyScore& score)
{
    return {kDecisions + QString::number(score.decisions), kMistakes + QString::number(score.mistakes),
            kMistakeCost + QString::number(score.cost, 'f', 2)};
}

StrategyScore ParseScoreLines(const QStringList& lines)
{
    const QStringList after = lines.mid(kGameFileLines, kScoredGameFileLines - kGameFileLines);
    if (std::all_of(after.begin(), after.end(), [](const QString& line) { return line.isEmpty(); }))
        return {};
    if (lines.size() < kScoredGameFileLines)
        throw GameError(err::InputPastEndOfFile);
    StrategyScore score;
    score.decisions = CountOf(after.at(0), kDecisions);
    score.mistakes = CountOf(after.at(1), kMistakes);
    score.cost = CreditsOf(after.at(2), kMistakeCost);
    if (score.mistakes > score.decisions)
        throw GameError(err::Overflow);
    return score;
}

}  // namespace qn
