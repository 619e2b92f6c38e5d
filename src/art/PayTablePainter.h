#pragma once
// The pay tables, their highlighted coin columns and the hand-name highlights. The highlights are
// laid over the table picture, so they share its cell geometry and lettering: a highlight shows
// exactly the cell it covers, recoloured.

#include "art/PaintKit.h"
#include "rules/GameVariants.h"

namespace qn {

void PaintPayTable(QPainter& painter, GameType type);
// Column `coins` (1..5), yellow on dark red.
void PaintCoinColumn(QPainter& painter, GameType type, int coins);
// Label picture 3000..3013, yellow on dark red.
void PaintHandHighlight(QPainter& painter, int labelPicture);

}  // namespace qn
