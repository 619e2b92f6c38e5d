#include "support/TestGame.h"

#include "engine/GameTypes.h"
#include "engine/HandAnalyzer.h"
#include "engine/SetGame.h"
#include "engine/TableLayout.h"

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
    GameState& s = game.state;
    s.bDeucesWild = type == GameType::DeucesWild;
    s.bJokerPoker = type == GameType::JokerPoker;
    s.iWildOffset = s.bDeucesWild ? 200 : 0;
    Menus& m = game.menus;
    m.OptionsMenu_JacksOrBetter.checked = type == GameType::JacksOrBetter85;
    m.OptionsMenu_JacksOrBetter96.checked = type == GameType::JacksOrBetter96;
    m.OptionsMenu_DeucesWild.checked = s.bDeucesWild;
    m.OptionsMenu_JokerPoker.checked = s.bJokerPoker;
    return SetGame(game, id);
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
    for (int i = 1; i <= 4; ++i)
        digits += QString::number(t.Paid(i).picture - pic::DigitZero);
    return digits;
}

}  // namespace qn::test
