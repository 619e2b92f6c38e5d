#pragma once
// Card pictures, 83 x 116: faces (pips, corner indices, court figures), the Joker, the deuces
// marked "Wild" and the two backs.

#include "art/PaintKit.h"

namespace qn {

inline constexpr QSize kCardSize(83, 116);

// Card code 1..52 (suit blocks Hearts, Diamonds, Clubs, Spades; Ace..King in each).
void PaintCardFace(QPainter& painter, int code);
// A deuce with the band that marks it wild; the band's colour follows the deck.
void PaintWildDeuce(QPainter& painter, int code, bool blueDeck);
void PaintJoker(QPainter& painter);
void PaintRedBack(QPainter& painter);
void PaintBlueBack(QPainter& painter);

// The card outline every face and back shares.
QPainterPath CardOutline();

}  // namespace qn
