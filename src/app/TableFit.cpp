/*
 * Sizes the table view so the whole window stays on the screen, and moves a window frame back
 * inside the available area. FittedTableSize returns the size at the chosen zoom when that fits;
 * otherwise it scales the table's proportions to the room left after the chrome, never below
 * kSmallestFittedScale.
 */
#include "app/TableFit.h"

#include "app/TableZoom.h"
#include "table/TableLayout.h"

#include <QtMath>
#include <algorithm>

namespace qn {

QSize FittedTableSize(QSize available, QSize chrome, int percent, int bandHeight)
{
    const QSize atZoom = TableSizeAt(percent, bandHeight);
    if (available.isEmpty())
        return atZoom;
    const QSize room = available - chrome;
    if (atZoom.width() <= room.width() && atZoom.height() <= room.height())
        return atZoom;
    const int height = kTableHeight + std::max(0, bandHeight);
    const double scale = std::max(kSmallestFittedScale, std::min(room.width() / double(kTableWidth),
                                                                 room.height() / double(height)));
    // Rounded down: a pixel more would put the window's edge off the screen.
    return QSize(qFloor(kTableWidth * scale), qFloor(height * scale));
}

QPoint KeptInside(const QRect& frame, const QRect& available)
{
    // For a frame wider than the area, the min yields a left edge before the area's left, and the
    // max then puts the frame at the area's left.
    const int left = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int top = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return QPoint(left, top);
}

}  // namespace qn
