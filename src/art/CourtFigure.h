#pragma once
// The double-ended figure of a Jack, Queen or King inside its frame on the card face.

#include "art/PaintKit.h"

namespace qn {

// The Jester is the Joker's figure.
enum class Court { Jack = 11, Queen = 12, King = 13, Jester };

void PaintCourtFigure(QPainter& painter, const QRectF& frame, Court court, Suit suit);

}  // namespace qn
