#pragma once
// Cards for the grid of small hands, where pips and corner indices would be a blur: a white card
// with its rank large over its suit's symbol, the Joker as "JK", the wild deuces on gold, and a
// plain back in the deck's colour.

#include "art/PaintKit.h"

namespace qn {

inline constexpr QSize kSmallCardSize(30, 42);

// Deck picture `number` (a back, a card, the Joker or a wild deuce) in kSmallCardSize.
void PaintSmallCard(QPainter& painter, int number);

}  // namespace qn
