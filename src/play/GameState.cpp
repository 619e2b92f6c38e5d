/*
 * Card-value table: slot 0 is 0 and cards 1..52 hold their face values; the joker slots keep their
 * constructed value.
 */
#include "play/GameState.h"

#include "rules/Cards.h"

namespace qn {

OneBased<int16_t, kSecondJoker + 1, 0> GameState::InitialCardValues()
{
    OneBased<int16_t, kSecondJoker + 1, 0> values;
    values(0) = 0;
    for (int c = 1; c <= 52; ++c)
        values(c) = FaceValue(c);
    return values;
}

}  // namespace qn
