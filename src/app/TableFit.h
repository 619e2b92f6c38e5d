#pragma once
// How large the table is shown so that the whole window (the table with its band of extra hands,
// the menu bar, the status line and the window manager's frame) stays on the screen. The zoom the
// player chose stays in the model; a table that would not fit at it (a large zoom, or the tall
// band of many hands) is shown at the largest scale that fits, and at the zoom again once it fits.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace qn {

// The smallest scale a fitted table is shown at, however small the screen.
inline constexpr double kSmallestFittedScale = 0.25;

// The table view's size (logical pixels) for `percent` with a band of `bandHeight` table pixels,
// in a window whose parts around the view take `chrome`: the table at `percent` when that window
// fits in `available`, otherwise the largest view of the table's proportions that does. An empty
// `available` (no screen known) leaves the table at `percent`.
QSize FittedTableSize(QSize available, QSize chrome, int percent, int bandHeight);

// Where a window with the outer rectangle `frame` stands wholly inside `available`, moved as little
// as it can be; one larger than the area keeps its top left corner in it.
QPoint KeptInside(const QRect& frame, const QRect& available);

}  // namespace qn
