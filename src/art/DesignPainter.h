#pragma once
// The pictures of the window design that carry no number: the table background, the Game Over
// sign and the splash artwork (the icon is IconDesign). Each paints at logical size.

#include "art/PaintKit.h"
#include "table/TableLayout.h"

namespace qn {

inline constexpr QSize kTableBackgroundSize(kTableWidth, kTableHeight);
inline constexpr QSize kGameOverSize(kGameOverBox.width, kGameOverBox.height);
inline constexpr QSize kSplashSize(382, 191);

void PaintTableBackground(QPainter& painter);
void PaintGameOver(QPainter& painter);
void PaintSplash(QPainter& painter);

}  // namespace qn
