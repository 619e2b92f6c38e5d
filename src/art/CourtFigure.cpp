/*
 * Draws a court figure (King, Queen, Jack or Jester) inside a frame as two identical halves, the
 * lower one turned half round. PaintCourtFigure fills and clips the frame, then paints PaintHalf
 * twice; the second pass is rotated about the frame's centre, and each pass is clipped to its own
 * half. PaintHalf paints the robe, then the collar, face and headgear under a small enlargement,
 * then the held item and the corner suit sign. Colours come from PaletteOf by court and suit, and
 * all coordinates are the frame's own pixels.
 */
#include "art/CourtFigure.h"

namespace qn {
namespace {

const QColor kGold(232, 182, 40);
const QColor kFlesh(248, 216, 184);
const QColor kOutline(40, 30, 30);
const QColor kRobeRed(196, 28, 40);
const QColor kRobeBlue(36, 64, 150);
const QColor kRobeGreen(30, 140, 70);

struct Palette {
    QColor robe;
    QColor trim;
    QColor accent;
};

// A red-suit King gets a red robe with blue accents, and a red-suit Queen a blue robe with red
// accents. The Jester is always red, gold and green, whatever the suit.
Palette PaletteOf(Court court, Suit suit)
{
    if (court == Court::Jester)
        return {kRobeRed, kGold, kRobeGreen};
    const bool red = IsRedSuit(suit);
    const QColor main = red ? kRobeRed : kRobeBlue;
    const QColor other = red ? kRobeBlue : kRobeRed;
    // The Queen wears the colours the other way round, so the three courts of a suit differ.
    if (court == Court::Queen)
        return {other, kGold, main};
    return {main, kGold, other};
}

// Everything below is one half of the figure, in the frame's own pixels with the head up;
// the other half is the same turned round the frame's centre. The head and its collar are
// drawn in their own small units and enlarged by kHeadScale so the face reads at card size.
constexpr qreal kShoulders = 29;
// The enlargement pivots on (26, 0.5) at the top centre, so the head grows downward and outward
// without moving off the centre line.
constexpr qreal kHeadScale = 1.2;

void PaintRobe(QPainter& painter, Court court, const Palette& colours, qreal half)
{
    QPainterPath robe;
    // The robe's outline starts at the cut line `half` on the left, rises to the shoulders, curves
    // in at both shoulders and closes back along `half`, where the turned half continues it.
    robe.moveTo(5, half);
    robe.lineTo(5, kShoulders + 8);
    robe.quadTo(6, kShoulders + 1, 17, kShoulders);
    robe.lineTo(35, kShoulders);
    robe.quadTo(46, kShoulders + 1, 47, kShoulders + 8);
    robe.lineTo(47, half);
    robe.closeSubpath();
    painter.setPen(QPen(kOutline, 0.8));
    painter.setBrush(colours.robe);
    painter.drawPath(robe);

    // One sleeve in the accent colour, a trimmed front panel down the middle.
    QPainterPath sleeve;
    // The sleeve follows the robe's right shoulder curve, so it covers that part of the robe
    // exactly.
    sleeve.moveTo(35, kShoulders);
    sleeve.quadTo(46, kShoulders + 1, 47, kShoulders + 8);
    sleeve.lineTo(47, half);
    sleeve.lineTo(38, half);
    sleeve.quadTo(37, kShoulders + 6, 33, kShoulders + 1);
    sleeve.closeSubpath();
    painter.setBrush(colours.accent);
    painter.drawPath(sleeve);

    // The panel runs from just under the shoulders down to the cut line. In a 91-high frame, half
    // is 45.5, so the panel is 15.5 high.
    const QRectF panel(21, kShoulders + 1, 10, half - kShoulders - 1);
    painter.setBrush(colours.trim);
    painter.drawRect(panel);
    painter.setPen(Qt::NoPen);
    // This brush fills the panel's decorations: green for the Jester, the robe colour for the
    // others.
    painter.setBrush(court == Court::Jester ? kRobeGreen : colours.robe);
    // The Jack's panel gets thin stripes every 4 pixels; the other courts get small diamonds every
    // 6 pixels.
    if (court == Court::Jack) {
        // A striped tunic.
        for (qreal y = panel.top() + 2; y < half - 1; y += 4)
            painter.drawRect(QRectF(panel.left(), y, panel.width(), 1.6));
    } else {
        for (qreal y = panel.top() + 4; y < half - 2; y += 6)
            painter.drawPolygon(QPolygonF{{26, y - 2.5}, {28.5, y}, {26, y + 2.5}, {23.5, y}});
    }
    if (court == Court::King) {
        // Ermine along the shoulders.
        painter.setBrush(QColor(250, 250, 246));
        painter.setPen(QPen(kOutline, 0.5));
        painter.drawRoundedRect(QRectF(9, kShoulders + 1, 34, 4), 2, 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kOutline);
        // Six ermine spots, at x 12, 17, 22, 27, 32 and 37.
        for (qreal x = 12; x < 42; x += 5)
            painter.drawRect(QRectF(x, kShoulders + 2.3, 1, 1.6));
    }
}

// The hand that holds the court's item.
void PaintHand(QPainter& painter, QPointF at)
{
    painter.setPen(QPen(kOutline, 0.5));
    painter.setBrush(kFlesh);
    painter.drawEllipse(at, 2.3, 2.1);
}

void PaintCollar(QPainter& painter, Court court)
{
    painter.setPen(QPen(kOutline, 0.6));
    if (court == Court::Jester) {
        // A ruffle of alternating points.
        QPolygonF ruffle;
        // Eleven points from x 14 to 38 alternate between y 22.5 and 28.5, and the polygon closes
        // back along y 25 to give the zigzag.
        for (int i = 0; i <= 10; ++i)
            ruffle << QPointF(14 + i * 2.4, (i % 2) ? 28.5 : 22.5);
        ruffle << QPointF(38, 25) << QPointF(14, 25);
        painter.setBrush(QColor(255, 255, 255));
        painter.drawPolygon(ruffle);
        painter.setBrush(kGold);
        // Bells go on the odd points, which are the lower ones at 28.5: five bells.
        for (int i = 1; i < 10; i += 2)
            painter.drawEllipse(QPointF(14 + i * 2.4, 28.8), 1.0, 1.0);
        return;
    }
    painter.setBrush(QColor(252, 250, 240));
    painter.drawRoundedRect(QRectF(16, 21.5, 20, 5), 2.5, 2.5);
}

void PaintFace(QPainter& painter, Court court)
{
    const QPointF centre(26, 15.5);
    // Hair behind the face: long for the Queen, short curls for the Jack.
    painter.setPen(QPen(kOutline, 0.6));
    // The hair is drawn before the face ellipse so the face covers its middle.
    if (court == Court::Queen) {
        painter.setBrush(QColor(206, 150, 60));
        painter.drawRoundedRect(QRectF(17.5, 9, 17, 16), 6, 6);
    } else if (court == Court::Jack) {
        painter.setBrush(QColor(150, 90, 40));
        painter.drawEllipse(QPointF(19.5, 16), 2.5, 3.5);
        painter.drawEllipse(QPointF(32.5, 16), 2.5, 3.5);
    }
    painter.setBrush(kFlesh);
    painter.drawEllipse(centre, 6.2, 7.2);
    if (court == Court::King) {
        // A white beard for the King.
        QPainterPath beard;
        beard.moveTo(20.2, 16.5);
        beard.quadTo(21, 25.5, 26, 26.5);
        beard.quadTo(31, 25.5, 31.8, 16.5);
        beard.quadTo(26, 21, 20.2, 16.5);
        painter.setBrush(QColor(236, 236, 236));
        painter.drawPath(beard);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOutline);
    painter.drawEllipse(QPointF(23.7, 14.5), 0.8, 0.9);
    painter.drawEllipse(QPointF(28.3, 14.5), 0.8, 0.9);
    painter.setPen(QPen(kOutline, 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(26, 15.2), QPointF(25.4, 17.6));
    painter.setPen(QPen(QColor(170, 40, 40), 0.8));
    // Qt measures arc angles in sixteenths of a degree; starting at 200 degrees and sweeping 140
    // gives the lower arc of the grin. The King gets no mouth line because his beard covers that
    // spot.
    if (court == Court::Jester)
        painter.drawArc(QRectF(22.5, 16.5, 7, 4.5), 200 * 16, 140 * 16);  // a wide grin
    else if (court != Court::King)
        painter.drawLine(QPointF(24.8, 19.6), QPointF(27.2, 19.6));
}

void PaintHeadgear(QPainter& painter, Court court, const Palette& colours)
{
    painter.setPen(QPen(kOutline, 0.7));
    switch (court) {
    case Court::King: {
        // Three spikes and a band, all centred on x 26.
        QPolygonF crown{{18, 10}, {18, 2}, {21.5, 6}, {26, 0.5}, {30.5, 6}, {34, 2}, {34, 10}};
        painter.setBrush(kGold);
        painter.drawPolygon(crown);
        painter.setBrush(colours.accent);
        painter.drawRect(QRectF(18, 7.5, 16, 2.5));
        painter.setBrush(kRobeRed);
        painter.drawEllipse(QPointF(26, 4.5), 1.2, 1.2);
        break;
    }
    case Court::Queen: {
        painter.setBrush(kGold);
        QPainterPath crown;
        crown.moveTo(19, 10);
        crown.lineTo(19, 5);
        // Each arcTo starts at 180 degrees and sweeps -180 through the top, so the three
        // half-circles make rounded bumps along the crown's top edge.
        crown.arcTo(QRectF(19, 3, 4.5, 4.5), 180, -180);
        crown.arcTo(QRectF(23.75, 1.5, 4.5, 4.5), 180, -180);
        crown.arcTo(QRectF(28.5, 3, 4.5, 4.5), 180, -180);
        crown.lineTo(33, 10);
        crown.closeSubpath();
        painter.drawPath(crown);
        painter.setBrush(QColor(255, 255, 255));
        painter.drawEllipse(QPointF(26, 8), 1.1, 1.1);
        break;
    }
    case Court::Jack: {
        QPainterPath cap;
        cap.moveTo(18, 10);
        cap.quadTo(17, 3, 26, 3);
        cap.quadTo(35, 3, 34, 10);
        cap.closeSubpath();
        painter.setBrush(colours.accent);
        painter.drawPath(cap);
        painter.setBrush(kGold);
        painter.drawRect(QRectF(18, 8.5, 16, 2));
        // A feather sweeping back from the cap.
        QPainterPath feather;
        feather.moveTo(32, 6);
        feather.quadTo(40, -1, 45, 2);
        feather.quadTo(39, 2, 33, 8);
        feather.closeSubpath();
        painter.setBrush(QColor(255, 255, 255));
        painter.drawPath(feather);
        break;
    }
    case Court::Jester: {
        // Three floppy points in alternating colours, each with a bell.
        const QColor tips[] = {kRobeRed, kRobeGreen, kGold};
        const QPointF ends[] = {{9, 3}, {26, -1}, {43, 3}};
        for (int i = 0; i < 3; ++i) {
            QPainterPath point;
            point.moveTo(19, 10);
            // The control points follow each tip. The tip (9, 3) gives a curve through (15.4, 2)
            // to (9, 6), and back through (17.5, 9) to the brim at (33, 10).
            point.quadTo(ends[i].x() * 0.6 + 10, ends[i].y() - 1, ends[i].x(), ends[i].y() + 3);
            point.quadTo(ends[i].x() * 0.5 + 13, ends[i].y() + 6, 33, 10);
            point.closeSubpath();
            painter.setBrush(tips[i]);
            painter.drawPath(point);
        }
        painter.setBrush(kGold);
        for (const QPointF& end : ends)
            painter.drawEllipse(QPointF(end.x(), end.y() + 4), 1.8, 1.8);
        painter.setBrush(kRobeGreen);
        painter.drawRect(QRectF(18.5, 8.5, 15, 2.5));
        break;
    }
    }
}

void PaintHeldItem(QPainter& painter, Court court)
{
    painter.setPen(QPen(kOutline, 0.6));
    // Every item is drawn in the left strip, below x 14, with a hand where the robe's side would
    // hold it.
    switch (court) {
    case Court::King:  // a sword, point up
        painter.setBrush(QColor(210, 214, 222));
        painter.drawPolygon(QPolygonF{{8.2, 1}, {9.8, 3.5}, {9.8, 34}, {6.6, 34}, {6.6, 3.5}});
        painter.setBrush(kGold);
        painter.drawRect(QRectF(4, 34, 8.4, 2));
        painter.drawRect(QRectF(7.2, 36, 2, 5));
        PaintHand(painter, QPointF(8.2, 38.5));
        break;
    case Court::Queen:  // a flower
        painter.setPen(QPen(kRobeGreen, 1.0));
        painter.drawLine(QPointF(9, 36), QPointF(9, 12));
        painter.setPen(QPen(kOutline, 0.5));
        painter.setBrush(kRobeRed);
        for (int petal = 0; petal < 5; ++petal) {
            painter.save();
            painter.translate(9, 10);
            painter.rotate(petal * 72);
            painter.drawEllipse(QRectF(-1.5, -4.5, 3, 4));
            painter.restore();
        }
        painter.setBrush(kGold);
        painter.drawEllipse(QPointF(9, 10), 1.3, 1.3);
        PaintHand(painter, QPointF(9, 34));
        break;
    case Court::Jack:  // a halberd
        painter.setPen(QPen(QColor(120, 80, 40), 1.2));
        painter.drawLine(QPointF(8, 40), QPointF(8, 4));
        painter.setPen(QPen(kOutline, 0.5));
        painter.setBrush(QColor(210, 214, 222));
        painter.drawPolygon(QPolygonF{{8, 1}, {9.5, 5}, {13, 6}, {12, 11}, {8, 9}});
        PaintHand(painter, QPointF(8, 36));
        break;
    case Court::Jester:  // a bauble on a stick
        painter.setPen(QPen(QColor(120, 80, 40), 1.2));
        painter.drawLine(QPointF(8, 40), QPointF(8, 12));
        painter.setPen(QPen(kOutline, 0.5));
        painter.setBrush(kGold);
        painter.drawEllipse(QPointF(8, 9.5), 3.2, 3.2);
        PaintHand(painter, QPointF(8, 36));
        break;
    }
}

void PaintHalf(QPainter& painter, Court court, Suit suit, qreal width, qreal half)
{
    const Palette colours = PaletteOf(court, suit);
    PaintRobe(painter, court, colours, half);
    painter.save();
    // With these three steps a point (26, y) maps to (26, 0.5 + 1.2y), and x spreads from 26 by a
    // factor of 1.2. The face centre (26, 15.5) lands at (26, 19.1), and the collar's left edge at
    // x 16 lands at 14.
    painter.translate(26, 0.5);
    painter.scale(kHeadScale, kHeadScale);
    painter.translate(-26, 0);
    PaintCollar(painter, court);
    PaintFace(painter, court);
    PaintHeadgear(painter, court, colours);
    painter.restore();
    PaintHeldItem(painter, court);
    // The Jester has no suit sign.
    if (court != Court::Jester) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(IsRedSuit(suit) ? QColor(200, 16, 36) : QColor(22, 22, 26));
        // The sign sits 10 pixels in from the right edge; in a 52-wide frame that is x 42 to 49.5.
        painter.drawPath(SuitPath(suit, QRectF(width - 10, 14, 7.5, 8.5)));
    }
}

}  // namespace

void PaintCourtFigure(QPainter& painter, const QRectF& frame, Court court, Suit suit)
{
    const qreal half = frame.height() / 2;
    painter.save();
    // The frame's clip stays in force for both halves, so no stroke leaves the frame.
    painter.setClipRect(frame);
    painter.setPen(Qt::NoPen);
    painter.setBrush(court == Court::Jester ? QColor(236, 246, 236) : QColor(252, 244, 214));
    painter.drawRect(frame);
    painter.translate(frame.topLeft());
    // On the second pass, the translate and half turn map the local origin to the frame's
    // bottom-right, so the same half is drawn upside down in the lower part.
    for (int end = 0; end < 2; ++end) {
        painter.save();
        if (end == 1) {
            painter.translate(frame.width(), frame.height());
            painter.rotate(180);
        }
        // The extra clip keeps each pass to its own half, so robe edges and items running past the
        // cut line do not paint over the other half.
        painter.setClipRect(QRectF(0, 0, frame.width(), half), Qt::IntersectClip);
        PaintHalf(painter, court, suit, frame.width(), half);
        painter.restore();
    }
    painter.setPen(QPen(kOutline, 0.6));
    // The dividing line is drawn after both halves, across the cut line, 2 pixels in from each
    // side.
    painter.drawLine(QPointF(2, half), QPointF(frame.width() - 2, half));
    painter.restore();
}

}  // namespace qn
