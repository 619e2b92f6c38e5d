#include "support/TestGame.h"

#include "engine/GameTypes.h"
#include "engine/HandAnalyzer.h"
#include "engine/SetGame.h"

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
    return SetGame(game, id);
}

}  // namespace qn::test
