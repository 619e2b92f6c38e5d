#pragma once
// The machine's controls: push buttons in three states, the Cash In button, the indicator
// plates under the cards and the meter digits.

#include "resources/PaintKit.h"

namespace qn {

enum class ButtonState { Pressed, Disabled, Normal };

// A 68 x 30 push button with its caption.
void PaintPushButton(QPainter& painter, const QString& caption, ButtonState state);
// The "$" Cash In button: 29 x 33 normal, 29 x 32 pressed.
void PaintCashInButton(QPainter& painter, bool pressed);
// A 55 x 20 plate; lit with its word, or unlit (empty word).
void PaintIndicator(QPainter& painter, const QString& word);
// A 14 x 15 meter digit 0..9, silver segments on blue.
void PaintMeterDigit(QPainter& painter, int digit);

}  // namespace qn
