#pragma once
// The evaluator applied to the hand on the table.

#include "rules/HandEvaluator.h"

#include <cstdint>

namespace qn {

struct Game;

// The rules of the game being played.
HandRules TableHandRules(const Game& game);

// Evaluates the hand on the table, leaving iScoreHand, iWildCount and iCardValue(0) as the
// evaluator documents them.
int16_t ScoreTableHand(Game& game);

}  // namespace qn
