#include "support/TestGame.h"

#include "play/Round.h"
#include "play/SetGame.h"
#include "rules/GameError.h"
#include "rules/GameVariants.h"
#include "rules/ReadCards.h"
#include "table/GameMenus.h"
#include "table/TableLayout.h"

#include <stdexcept>

namespace qn::test {

FiveCards Hand(const QString& cards)
{
    const QStringList names = cards.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (names.size() != 5)
        throw std::invalid_argument("a hand has five cards");
    FiveCards hand{};
    for (int i = 0; i < 5; ++i) {
        const auto code = ParseCard(names.at(i));
        if (!code)
            throw std::invalid_argument("bad card name");
        hand[static_cast<std::size_t>(i)] = *code;
    }
    return hand;
}

bool UseGame(Game& game, const QString& id)
{
    const auto type = GameTypeFromId(id);
    if (!type)
        throw std::invalid_argument("no game type of that name");
    try {
        SetGame(game, id);
        return true;
    } catch (const GameError&) {
        return false;
    }
}

QString CreditsShown(const Table& t)
{
    QString digits;
    for (int i = 1; i <= t.CreditsCount(); ++i)
        digits += QString::number(t.Credits(i).picture - pic::DigitZero);
    return digits;
}

QString PaidShown(const Table& t)
{
    QString digits;
    for (int i = 1; i <= t.PaidCount(); ++i)
        digits += QString::number(t.Paid(i).picture - pic::DigitZero);
    return digits;
}

}  // namespace qn::test
