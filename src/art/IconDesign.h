#pragma once
// The program icon, designed once as a few filled shapes on a 256-unit square, so that the
// painted PNGs and the scalable SVG come from the same geometry.

#include <QByteArray>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace qn {

struct IconLayer {
    QPainterPath path;  // in icon units, 0..256
    QColor top;         // fill, a vertical gradient over the shape
    QColor bottom;
    QColor stroke;      // invalid colour: no outline
    qreal strokeWidth = 0;
};

inline constexpr qreal kIconUnits = 256;

std::vector<IconLayer> IconLayers();
// Paints the icon into the square (0, 0, side, side).
void PaintIcon(QPainter& painter, qreal side);
// The same icon as an SVG document.
QByteArray IconSvg();

}  // namespace qn
