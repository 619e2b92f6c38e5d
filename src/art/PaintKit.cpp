/*
 * Implements the shared drawing helpers: canvases sized in device pixels, unhinted fonts,
 * single-line text squeezed to fit, shadowed text built on it, mitred bevels, vertical gradients
 * and the four suit symbols. The suits are drawn once in a unit square and mapped onto any box by
 * SuitPath, so the same outlines serve both the cards and the icon. The text and bevel helpers
 * save and restore the painter, so the caller's pen, brush, font and transform come back
 * unchanged.
 */
#include "art/PaintKit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QTransform>
#include <QtMath>

namespace qn {

QImage NewCanvas(QSize size, qreal devicePixelRatio)
{
    // The tiny subtraction stops a product that floating-point error pushes just above a whole
    // number from rounding up a pixel; 100 x 1.25 gives 125, not 126.
    const QSize pixels(qCeil(size.width() * devicePixelRatio - 1e-9),
                       qCeil(size.height() * devicePixelRatio - 1e-9));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

void PrepareForPictures(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

QFont PictureFont(FontFace face, qreal pixelSize)
{
    QFont font(face == FontFace::SerifBold ? QStringLiteral("DejaVu Serif")
                                           : QStringLiteral("DejaVu Sans"));
    // The size is rounded to whole pixels and never falls below one. Every face but plain Sans is
    // bold, and SerifBold is the only serif face.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(face != FontFace::Sans);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                    Qt::Alignment align)
{
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    // Text is only squeezed when it is wider than the box, never stretched. Text 120 wide in a 100
    // box gives 0.833; drawing into a box 100 / 0.833 = 120 wide and scaling by 0.833 makes it
    // fill exactly the 100 pixels.
    const qreal squeeze = width > box.width() ? box.width() / width : 1.0;
    painter.save();
    painter.setFont(font);
    painter.translate(box.topLeft());
    painter.scale(squeeze, 1.0);
    painter.drawText(QRectF(0, 0, box.width() / squeeze, box.height()),
                     int(align) | Qt::TextSingleLine, text);
    painter.restore();
}

void DrawShadowedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                      const QColor& color, const QColor& shadow, Qt::Alignment align)
{
    painter.save();
    painter.setPen(shadow);
    // The shadow is drawn first so the lettering lies over it.
    DrawFittedText(painter, box.translated(1, 1), text, font, align);
    painter.setPen(color);
    DrawFittedText(painter, box, text, font, align);
    painter.restore();
}

void DrawBevel(QPainter& painter, const QRectF& box, const QColor& light, const QColor& dark,
               qreal width)
{
    const QRectF inner = box.adjusted(width, width, -width, -width);
    // Two six-point bands: the light one runs up the left side and across the top, the dark one
    // down the right side and along the bottom. Their ends meet on diagonals at the top-right and
    // bottom-left corners, giving mitred joints.
    QPolygonF upperLeft{box.bottomLeft(), box.topLeft(), box.topRight(), inner.topRight(),
                        inner.topLeft(), inner.bottomLeft()};
    QPolygonF lowerRight{box.topRight(), box.bottomRight(), box.bottomLeft(), inner.bottomLeft(),
                         inner.bottomRight(), inner.topRight()};
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPolygon(upperLeft);
    painter.setBrush(dark);
    painter.drawPolygon(lowerRight);
    painter.restore();
}

QLinearGradient VerticalGradient(const QRectF& box, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QLinearGradient VerticalGradient(const QRectF& box, const QGradientStops& stops)
{
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setStops(stops);
    return gradient;
}

bool IsRedSuit(Suit suit)
{
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

namespace {

// The symbols are designed in a unit square.
QPainterPath UnitHeart()
{
    QPainterPath path;
    path.moveTo(0.5, 1.0);
    path.cubicTo(0.36, 0.80, 0.0, 0.62, 0.0, 0.30);
    path.cubicTo(0.0, 0.06, 0.36, -0.04, 0.5, 0.22);
    path.cubicTo(0.64, -0.04, 1.0, 0.06, 1.0, 0.30);
    path.cubicTo(1.0, 0.62, 0.64, 0.80, 0.5, 1.0);
    return path;
}

QPainterPath UnitStem()
{
    QPainterPath stem;
    stem.moveTo(0.5, 0.55);
    stem.quadTo(0.52, 0.88, 0.26, 1.0);
    stem.lineTo(0.74, 1.0);
    stem.quadTo(0.48, 0.88, 0.5, 0.55);
    return stem;
}

QPainterPath UnitSuit(Suit suit)
{
    QPainterPath path;
    // Winding fill makes overlapping sub-shapes fill where they overlap instead of leaving holes.
    path.setFillRule(Qt::WindingFill);
    switch (suit) {
    case Suit::Hearts:
        return UnitHeart();
    case Suit::Diamonds:
        path.moveTo(0.5, 0.0);
        path.quadTo(0.66, 0.27, 0.90, 0.5);
        path.quadTo(0.66, 0.73, 0.5, 1.0);
        path.quadTo(0.34, 0.73, 0.10, 0.5);
        path.quadTo(0.34, 0.27, 0.5, 0.0);
        return path;
    case Suit::Clubs:
        // Three lobes and a small centre disc that fills the gap between them; united merges these
        // with the stem into one outline.
        path.addEllipse(QPointF(0.5, 0.25), 0.235, 0.235);
        path.addEllipse(QPointF(0.245, 0.60), 0.235, 0.235);
        path.addEllipse(QPointF(0.755, 0.60), 0.235, 0.235);
        path.addEllipse(QPointF(0.5, 0.5), 0.14, 0.14);
        return path.united(UnitStem());
    case Suit::Spades:
        path.moveTo(0.5, 0.0);
        // The two lobes meet just either side of the middle at height 0.70, where the stem is
        // joined.
        path.cubicTo(0.56, 0.12, 1.04, 0.30, 1.0, 0.60);
        path.cubicTo(0.97, 0.86, 0.66, 0.88, 0.52, 0.70);
        path.lineTo(0.48, 0.70);
        path.cubicTo(0.34, 0.88, 0.03, 0.86, 0.0, 0.60);
        path.cubicTo(-0.04, 0.30, 0.44, 0.12, 0.5, 0.0);
        return path.united(UnitStem());
    }
    // Reached only for a value outside the four suits, and gives an empty path.
    return path;
}

}  // namespace

QPainterPath SuitPath(Suit suit, const QRectF& box)
{
    // The path is scaled by the box's size and then moved to its corner. In a box (10, 20, 60,
    // 68), the heart's tip at (0.5, 1.0) lands at (40, 88). Points slightly outside 0..1, as on
    // the spade's lobes, reach just past the box.
    return QTransform::fromTranslate(box.left(), box.top())
        .scale(box.width(), box.height())
        .map(UnitSuit(suit));
}

}  // namespace qn
