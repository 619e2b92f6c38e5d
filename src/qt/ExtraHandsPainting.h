#pragma once
// The extra hands of a round on the table: the band above the classic table with each hand's
// cards and win (or, in the grid, short name and win), and beside the pay table the number of
// the round's hands that made each row. Text is set at the transform's final size, so it stays
// sharp at every zoom and pixel ratio.

#include "app/TableTransform.h"
#include "table/TableModel.h"

#include <QPainter>
#include <functional>

namespace qn {

// Draws catalogue picture `number` into the table box, at the size the view's cache keeps.
using DrawTablePicture = std::function<void(int number, const Rect& box)>;

// The picture keys of the grid's small cards: deck picture p is drawn as key kSmallCardKeyBase - p.
inline constexpr int kSmallCardKeyBase = -10000;

// The band's felt and the extra hands; nothing at one hand.
void PaintExtraHands(QPainter& painter, const TableTransform& transform, const Table& table,
                     const DrawTablePicture& drawPicture);
// The player's line multiplier left of the hand, while the feature is in play.
void PaintPlayerMultipliers(QPainter& painter, const TableTransform& transform, const Table& table);
// "x12" left of each pay row the round's hands made.
void PaintPayRowHands(QPainter& painter, const TableTransform& transform, const Table& table);

}  // namespace qn
