/*
 * Scores the hand on the table under the rules of the game being played, copies the evaluator's
 * wild count and per-card scores into the state, and returns its rank.
 */
#include "play/TableHandScore.h"

#include "play/CurrentGame.h"
#include "play/Game.h"
#include "play/TableHand.h"
#include "rules/HandEvaluator.h"

namespace qn {

HandRules TableHandRules(const Game& game)
{
    return CurrentGameType(game)->family->rules;
}

int16_t ScoreTableHand(Game& game)
{
    GameState& s = game.state;
    const FiveCards codes = HandOnTable(s).cards;
    const Evaluation e = EvaluateHand(codes, TableHandRules(game));
    // In games that are neither deuces wild nor joker poker, iCardValue(0) is left as it was.
    if (s.bDeucesWild)
        s.iCardValue(0) = 2;
    else if (s.bJokerPoker)
        s.iCardValue(0) = 0;
    s.iWildCount = e.wildCount;
    for (int i = 1; i <= 5; ++i)
        s.iScoreHand(i) = e.scoreHand[static_cast<std::size_t>(i - 1)];
    return e.rank;
}

}  // namespace qn
