#pragma once
// The machine's controls: push buttons in three states, the Cash In button, the indicator
// plates under the cards and the meter digits.

#include "art/PaintKit.h"

namespace qn {

enum class ButtonState { Pressed, Disabled, Normal };

// The body of a round-cornered machine button with a face of the given colour, raised or pressed.
void PaintButtonBody(QPainter& painter, const QRectF& box, const QColor& face, bool pressed);

// A 68 x 30 push button with its caption.
void PaintPushButton(QPainter& painter, const QString& caption, ButtonState state);
// The "$" Cash In button: 29 x 33 normal, 29 x 32 pressed.
void PaintCashInButton(QPainter& painter, bool pressed);
// A 55 x 20 plate; lit with its word, or unlit (empty word).
void PaintIndicator(QPainter& painter, const QString& word);
// A 14 x 15 meter digit 0..9, silver segments on blue.
void PaintMeterDigit(QPainter& painter, int digit);

}  // namespace qn
