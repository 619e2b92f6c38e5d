#pragma once
// A game wired to a FakeHost, and readable hands ("Jh Jd 4c 7s 9h") for tests.

#include "play/Game.h"
#include "rules/HandEvaluator.h"
#include "support/FakeHost.h"

#include <QString>
#include <ostream>

// Lets test failures print text instead of bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace qn::test {

struct TestGame {
    FakeHost host;
    Game game{host};
    GameState& state = game.state;
    Table& table = game.table;
};

// Card names or codes separated by blanks; throws on a bad name.
FiveCards Hand(const QString& cards);

// Plays the game of an id, as the game-type commands do (SetGame).
bool UseGame(Game& game, const QString& id);

// The digits the CREDITS and PAID meters show, as text ("0025").
QString CreditsShown(const Table& t);
QString PaidShown(const Table& t);

}  // namespace qn::test
