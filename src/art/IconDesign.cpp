/*
 * Builds the icon as an ordered list of filled layers in a 256-unit square, and turns that one
 * list into two outputs: a picture painted at any size and an SVG document. Layers are drawn in
 * list order, so the screen lies underneath, the spade card next and the heart card on top. Both
 * outputs give each layer a vertical gradient from the top to the bottom of its own bounding box,
 * so the raster and the SVG look alike.
 */
#include "art/IconDesign.h"

#include "art/PaintKit.h"

#include <QTransform>

namespace qn {
namespace {

QPainterPath RoundedRect(const QRectF& box, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

// A card of the icon: its outline and its suit, turned by `angle` degrees about `centre`.
void AddCard(std::vector<IconLayer>& layers, QPointF centre, qreal angle, Suit suit)
{
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotate(angle);
    const QRectF card(-48, -68, 96, 136);
    layers.push_back({place.map(RoundedRect(card, 12)), QColor(255, 255, 255),
                      QColor(232, 230, 222), QColor(50, 50, 60), 4});
    const QColor ink = IsRedSuit(suit) ? QColor(210, 20, 40) : QColor(24, 24, 30);
    // The invalid colour given as the stroke marks the suit layer as having no outline.
    layers.push_back({place.map(SuitPath(suit, QRectF(-30, -34, 60, 68))), ink.lighter(120), ink,
                      QColor(), 0});
}

QString SvgNumber(qreal value)
{
    // Fixed notation with two decimals, so the SVG never holds exponents; 12 is written as
    // "12.00".
    return QString::number(value, 'f', 2);
}

QString SvgPathData(const QPainterPath& path)
{
    QString data;
    // Each move after the first starts a new subpath, so it is prefixed with Z to close the one
    // before. A cubic segment is a C element followed by two data elements, written as "C x1 y1 x2
    // y2 x y". The final Z closes the last subpath.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: data += QLatin1String(i == 0 ? "M" : "ZM"); break;
        case QPainterPath::LineToElement: data += QStringLiteral("L"); break;
        case QPainterPath::CurveToElement: data += QStringLiteral("C"); break;
        case QPainterPath::CurveToDataElement: data += QStringLiteral(" "); break;
        }
        data += SvgNumber(e.x) + QLatin1Char(' ') + SvgNumber(e.y);
    }
    return data + QStringLiteral("Z");
}

}  // namespace

std::vector<IconLayer> IconLayers()
{
    std::vector<IconLayer> layers;
    // A blue screen in a gold rim, two fanned cards, a heart over a spade.
    layers.push_back({RoundedRect(QRectF(10, 10, 236, 236), 46), QColor(40, 74, 200),
                      QColor(8, 18, 96), QColor(246, 196, 52), 10});
    AddCard(layers, QPointF(86, 136), -16, Suit::Spades);
    AddCard(layers, QPointF(166, 122), 12, Suit::Hearts);
    return layers;
}

void PaintIcon(QPainter& painter, qreal side)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Icon units map to pixels by side / 256; a 48-pixel icon gives 0.1875, and this scale also
    // shrinks the outline widths.
    painter.scale(side / kIconUnits, side / kIconUnits);
    for (const IconLayer& layer : IconLayers()) {
        painter.setBrush(VerticalGradient(layer.path.boundingRect(), layer.top, layer.bottom));
        painter.setPen(layer.stroke.isValid() ? QPen(layer.stroke, layer.strokeWidth) : QPen(Qt::NoPen));
        painter.drawPath(layer.path);
    }
    painter.restore();
}

QByteArray IconSvg()
{
    QString defs;
    QString shapes;
    const std::vector<IconLayer> layers = IconLayers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const IconLayer& layer = layers[i];
        const QRectF bounds = layer.path.boundingRect();
        // Gradient ids g0, g1 and so on follow the layer index, which the matching path's fill
        // refers to. userSpaceOnUse with the bounds' top and bottom reproduces the gradient
        // PaintIcon sets.
        defs += QStringLiteral("<linearGradient id=\"g%1\" gradientUnits=\"userSpaceOnUse\" "
                               "x1=\"0\" y1=\"%2\" x2=\"0\" y2=\"%3\">"
                               "<stop offset=\"0\" stop-color=\"%4\"/>"
                               "<stop offset=\"1\" stop-color=\"%5\"/></linearGradient>\n")
                    .arg(i)
                    .arg(SvgNumber(bounds.top()), SvgNumber(bounds.bottom()),
                         layer.top.name(), layer.bottom.name());
        QString stroke = QStringLiteral("none");
        // The stroke value closes the attribute's quote itself and adds a stroke-width attribute;
        // the template's own closing quote then ends stroke-width.
        if (layer.stroke.isValid())
            stroke = layer.stroke.name() + QStringLiteral("\" stroke-width=\"") +
                     SvgNumber(layer.strokeWidth);
        // Qt's winding fill matches SVG's nonzero rule; any other rule is written as evenodd.
        const QString fillRule = layer.path.fillRule() == Qt::WindingFill
                                     ? QStringLiteral("nonzero")
                                     : QStringLiteral("evenodd");
        shapes += QStringLiteral("<path fill=\"url(#g%1)\" fill-rule=\"%2\" stroke=\"%3\" d=\"%4\"/>\n")
                      .arg(i)
                      .arg(fillRule, stroke, SvgPathData(layer.path));
    }
    const QString units = SvgNumber(kIconUnits);
    const QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                       "height=\"%1\" viewBox=\"0 0 %1 %1\">\n<defs>\n%2</defs>\n%3</svg>\n")
                            .arg(units, defs, shapes);
    return svg.toUtf8();
}

}  // namespace qn
