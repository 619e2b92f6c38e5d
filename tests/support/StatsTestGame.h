#pragma once
// A test game with chosen statistics and the game being played set.

#include "rules/GameVariants.h"
#include "support/TestGame.h"
#include "play/SetGame.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace qn::test {

struct StatsFigures {
    int64_t handsPlayed = 0;
    int64_t handsWon = 0;
    int64_t creditsPlayed = 0;
    int64_t creditsWon = 0;
};

// Plays the game of an id ("jb85", "jb96", "dw", "jp").
inline void MarkGameType(Game& game, const QString& id)
{
    SetGame(game, id);
}

inline void SetFigures(GameState& state, const StatsFigures& f)
{
    state.vHandsPlayed = f.handsPlayed;
    state.vHandsWon = f.handsWon;
    state.vAmtPlayed = f.creditsPlayed;
    state.vAmtWon = f.creditsWon;
}

// A test game of one game type with chosen statistics and winning-hand counts.
struct StatsGame : TestGame {
    explicit StatsGame(const char* id, const StatsFigures& figures = {},
                       std::initializer_list<std::pair<HandCategory, int16_t>> counts = {})
    {
        MarkGameType(game, QString::fromLatin1(id));
        SetFigures(state, figures);
        for (const auto& [category, count] : counts)
            state.udtHandCount[category] = count;
    }
};

}  // namespace qn::test
