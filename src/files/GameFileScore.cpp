#include "files/GameFileScore.h"

#include "engine/GameError.h"
#include "files/GameFileRecord.h"

#include <QRegularExpression>
#include <algorithm>

namespace qn {
namespace {

const QString kDecisions = QStringLiteral("Decisions=");
const QString kMistakes = QStringLiteral("Mistakes=");
const QString kMistakeCost = QStringLiteral("MistakeCost=");

// The value after the key; the key must be exactly there.
QStringView ValueAfter(const QString& line, const QString& key)
{
    if (!line.startsWith(key))
        throw GameError(err::TypeMismatch);
    return QStringView(line).mid(key.size());
}

int64_t CountOf(const QString& line, const QString& key)
{
    static const QRegularExpression kDigits(QStringLiteral("^[0-9]{1,18}$"));
    const QStringView value = ValueAfter(line, key);
    if (!kDigits.match(value.toString()).hasMatch())
        throw GameError(err::TypeMismatch);
    return value.toLongLong();
}

double CreditsOf(const QString& line, const QString& key)
{
    static const QRegularExpression kAmount(QStringLiteral("^[0-9]{1,15}(\\.[0-9]{1,6})?$"));
    const QStringView value = ValueAfter(line, key);
    if (!kAmount.match(value.toString()).hasMatch())
        throw GameError(err::TypeMismatch);
    return value.toDouble();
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
