#pragma once
// A hand of a round once drawn: its cards, what it made and what it paid.

#include "rules/GameVariants.h"
#include "rules/Hand.h"

#include <cstdint>
#include <optional>

namespace qn {

struct PlayedHand {
    Hand hand;                   // the cards drawn, with the player's holds
    int16_t rankCode = 0;        // the evaluator's hand-rank code
    std::optional<PayRow> row;   // the pay row it made, none when it pays nothing
    int64_t win = 0;             // credits, at the round's coins a hand
};

}  // namespace qn
