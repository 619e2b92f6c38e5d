#pragma once
// A hand as one value: its five cards in table order (position 1 first) and which of them are
// held, one bit a position (bit 0 is position 1).

#include "rules/HandEvaluator.h"

namespace qn {

struct Hand {
    FiveCards cards{};
    unsigned held = 0;

    bool IsHeld(int position) const { return ((held >> (position - 1)) & 1u) != 0; }
    void Hold(int position, bool on)
    {
        const unsigned bit = 1u << (position - 1);
        held = on ? held | bit : held & ~bit;
    }
};

}  // namespace qn
