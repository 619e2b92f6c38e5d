#pragma once
// The one mapping between the 541 x 421 table (where the model keeps every control) and the
// window's pixels: the table scaled by the zoom, centred in the view, then by the screen's device
// pixel ratio. The view paints through it and maps mouse positions back through it, so what is
// drawn and what is hit can never disagree.

#include "table/TableModel.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace qn {

class TableTransform {
public:
    TableTransform() = default;  // 100 %, at the origin, ratio 1
    // The largest table that fits in `area` (logical pixels) keeping its proportions, centred.
    // A band of `bandHeight` table pixels above the classic table (the extra hands of a round,
    // at negative table y) is part of the table.
    static TableTransform Fit(QSize area, qreal devicePixelRatio, int bandHeight = 0);

    qreal zoom() const { return zoom_; }
    qreal ratio() const { return ratio_; }

    // A table rectangle in device pixels. Edges are rounded one by one, so controls that touch in
    // the table touch on screen and a picture painted at this size needs no further scaling.
    QRect DeviceRect(const Rect& r) const;
    // The same rectangle in the view's logical pixels.
    QRectF LogicalRect(const Rect& r) const;
    // The table pixel under a point of the view (logical pixels).
    QPoint TablePoint(QPointF logical) const;

    bool operator==(const TableTransform&) const = default;

private:
    int Edge(qreal origin, int tableCoordinate) const;

    qreal zoom_ = 1.0;
    qreal ratio_ = 1.0;
    QPointF originPixels_;  // table's top-left corner in device pixels (whole pixels)
};

}  // namespace qn
