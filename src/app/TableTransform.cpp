#include "app/TableTransform.h"

#include "table/TableLayout.h"

#include <QtMath>
#include <algorithm>

namespace qn {

TableTransform TableTransform::Fit(QSize area, qreal devicePixelRatio, int bandHeight)
{
    TableTransform t;
    const int height = kTableHeight + std::max(0, bandHeight);
    t.ratio_ = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    t.zoom_ = std::max(0.01, std::min(area.width() / qreal(kTableWidth), area.height() / qreal(height)));
    // Whole device pixels, rounded down as a centred 100 % table always was. The classic
    // table's origin stands below the band, on a whole pixel too.
    const qreal k = t.zoom_ * t.ratio_;
    t.originPixels_ = QPointF(std::max(0.0, std::floor((area.width() * t.ratio_ - kTableWidth * k) / 2)),
                              std::max(0.0, std::floor((area.height() * t.ratio_ - height * k) / 2)) +
                                  std::round(std::max(0, bandHeight) * k));
    return t;
}

int TableTransform::Edge(qreal origin, int tableCoordinate) const
{
    return qRound(origin + tableCoordinate * zoom_ * ratio_);
}

QRect TableTransform::DeviceRect(const Rect& r) const
{
    const int left = Edge(originPixels_.x(), r.left);
    const int top = Edge(originPixels_.y(), r.top);
    const int right = Edge(originPixels_.x(), r.left + r.width);
    const int bottom = Edge(originPixels_.y(), r.top + r.height);
    return QRect(left, top, right - left, bottom - top);
}

QRectF TableTransform::LogicalRect(const Rect& r) const
{
    const QRect device = DeviceRect(r);
    return QRectF(device.x() / ratio_, device.y() / ratio_, device.width() / ratio_, device.height() / ratio_);
}

QPoint TableTransform::TablePoint(QPointF logical) const
{
    // The table pixel whose painted area holds the centre of the device pixel under the point:
    // the exact inverse of DeviceRect's rounded edges.
    const qreal k = zoom_ * ratio_;
    const qreal x = std::floor(logical.x() * ratio_) + 0.5;
    const qreal y = std::floor(logical.y() * ratio_) + 0.5;
    return QPoint(qFloor((x - originPixels_.x()) / k), qFloor((y - originPixels_.y()) / k));
}

}  // namespace qn
