#pragma once
// Game banners and the Double Up panels.

#include "art/PaintKit.h"

namespace qn {

// The Yes and No answer areas of the offer panel, in its own pixels, bounds included.
inline constexpr QRect kDoubleUpYesArea(QPoint(71, 87), QPoint(135, 126));
inline constexpr QRect kDoubleUpNoArea(QPoint(174, 87), QPoint(220, 126));

// "JACKS or BETTER", 220 x 19.
void PaintJacksBanner(QPainter& painter);
// A word with its letters stacked top to bottom, filling a narrow picture of the given size.
// A game's name in gold across a banner of `size`.
void PaintWordsBanner(QPainter& painter, const QString& words, QSize size);
// Words along a tall, narrow banner of `size`, reading upwards.
void PaintSidewaysBanner(QPainter& painter, const QString& words, QSize size);
void PaintVerticalBanner(QPainter& painter, const QString& word, QSize size, const QColor& colour);
// The offer, 304 x 129, and the prompt after Yes, 240 x 38.
void PaintDoubleUpOffer(QPainter& painter);
void PaintPickYourCard(QPainter& painter);

}  // namespace qn
