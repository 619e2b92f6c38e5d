#include "files/GameFileMistakes.h"

#include "files/GameFileScore.h"
#include "rules/Cards.h"
#include "rules/Deck.h"

#include <QRegularExpression>
#include <algorithm>

namespace qn {
namespace {

const QString kMistake = QStringLiteral("Mistake=");
constexpr unsigned kAllPositions = 0b11111;

bool IsDeal(const FiveCards& deal, GameType type)
{
    for (std::size_t i = 0; i < deal.size(); ++i) {
        if (!Deck(*type->family).Holds(deal[i]))
            return false;
        if (std::count(deal.begin(), deal.end(), deal[i]) > 1)
            return false;
    }
    return true;
}

}  // namespace

QStringList MistakeLinesOf(const std::vector<TrainerMistake>& mistakes)
{
    QStringList lines;
    const auto count = std::min(mistakes.size(), kMaxMistakes);
    for (std::size_t i = 0; i < count; ++i) {
        const TrainerMistake& m = mistakes[i];
        QStringList cards;
        for (int16_t code : m.deal)
            cards << QString::number(code);
        lines << kMistake + QStringList{GameTypeId(m.type), QString::number(m.coins), cards.join(QLatin1Char(',')),
                                        QString::number(m.held), QString::number(m.best),
                                        QString::number(m.cost, 'f', 6)}
                                .join(QLatin1Char(';'));
    }
    return lines;
}

std::optional<TrainerMistake> ParseMistakeLine(const QString& line)
{
    // The game id comes first and may hold any character of a saved table's name, ';' too: the
    // fields after it have fixed forms without one, so the id is all before the fifth ';' from the end.
    static const QRegularExpression kForm(QStringLiteral(
        "^Mistake=(.+);([1-9]);([0-9]{1,2}(?:,[0-9]{1,2}){4});([0-9]{1,2});([0-9]{1,2});"
        "([0-9]{1,6}\\.[0-9]{1,6})$"));
    const QRegularExpressionMatch match = kForm.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const auto type = GameTypeFromId(match.captured(1));
    if (!type)
        return std::nullopt;
    TrainerMistake m;
    m.type = *type;
    m.coins = match.captured(2).toInt();
    const QStringList cards = match.captured(3).split(QLatin1Char(','));
    for (std::size_t i = 0; i < m.deal.size(); ++i)
        m.deal[i] = static_cast<int16_t>(cards.at(static_cast<qsizetype>(i)).toInt());
    m.held = match.captured(4).toUInt();
    m.best = match.captured(5).toUInt();
    m.cost = match.captured(6).toDouble();
    const bool sound = m.coins <= kMaxCoins && m.held <= kAllPositions && m.best <= kAllPositions &&
                       m.held != m.best && IsDeal(m.deal, m.type);
    return sound ? std::optional(m) : std::nullopt;
}

std::vector<TrainerMistake> ParseMistakeLines(const QStringList& lines)
{
    std::vector<TrainerMistake> mistakes;
    for (qsizetype i = kScoredGameFileLines; i < lines.size() && mistakes.size() < kMaxMistakes; ++i)
        if (const auto mistake = ParseMistakeLine(lines.at(i)))
            mistakes.push_back(*mistake);
    return mistakes;
}

}  // namespace qn
