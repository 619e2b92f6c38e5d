#pragma once
// A hand of a round once drawn: its cards, what it made and what it paid.

#include "rules/GameVariants.h"
#include "rules/Hand.h"
#include "rules/HandEvaluator.h"
#include "rules/HandTable.h"

#include <cstdint>
#include <optional>

namespace qn {

struct PlayedHand {
    Hand hand;                   // the cards drawn, with the player's holds
    int16_t rankCode = 0;        // the evaluator's hand-rank code
    std::optional<PayRow> row;   // the pay row it made, none when it pays nothing
    int64_t win = 0;             // credits, at the round's coins a hand, times its multiplier
    int16_t multiplier = 1;      // the multiplier its line carried into this hand
    int16_t earned = 1;          // the multiplier it earned for its line's next hand
};

// `hand` evaluated by the rules of `type` and paid by `pays` at `coins` a hand.
inline PlayedHand ScoreHand(GameType type, const HandTable& pays, int coins, const Hand& hand)
{
    PlayedHand played{hand, 0, std::nullopt, 0};
    played.rankCode = EvaluateHand(hand.cards, type->family->rules).rank;
    played.row = PayRowFor(type, played.rankCode);
    if (played.row)
        played.win = WinAmount(pays, played.row->category, coins);
    return played;
}

}  // namespace qn
