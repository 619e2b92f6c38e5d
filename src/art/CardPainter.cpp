/*
 * Paints card pictures (faces, the Joker and two backs) in an 83 x 116 coordinate space with its
 * origin at the card's top-left. PaintCardFace turns a code into suit and rank, paints the blank
 * face and the corner indices, then paints an ace, a court figure or a pip layout. The wild deuce
 * is a face with a band painted over it, the Joker reuses the blank face and the court frame, and
 * both backs go through PaintBack. Transforms and clips are wrapped in save/restore, but pen and
 * brush are left as the last step set them.
 */
#include "art/CardPainter.h"

#include "art/CourtFigure.h"

#include <array>
#include <vector>

namespace qn {
namespace {

const QColor kInkRed(200, 16, 36);
const QColor kInkBlack(22, 22, 26);

// Codes come in blocks of 13; code 27 gives (27 - 1) / 13 = 2, the third suit block.
Suit SuitOf(int code)
{
    return static_cast<Suit>((code - 1) / 13);
}

int RankOf(int code)
{
    // Code 27 gives 26 % 13 + 1 = 1, an ace; code 52 gives 13, a King.
    return (code - 1) % 13 + 1;
}

QColor InkOf(Suit suit)
{
    return IsRedSuit(suit) ? kInkRed : kInkBlack;
}

QString RankText(int rank)
{
    switch (rank) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(rank);
    }
}

void PaintBlankFace(QPainter& painter)
{
    // The box covers the whole card, and the gradient runs from white at the top to a warm
    // off-white at the bottom.
    const QRectF box(0, 0, kCardSize.width(), kCardSize.height());
    painter.setPen(QPen(QColor(120, 120, 128), 1.0));
    painter.setBrush(VerticalGradient(box, QColor(255, 255, 255), QColor(244, 242, 236)));
    painter.drawPath(CardOutline());
}

// Draws something twice: as given in the top-left corner and turned half round in the
// bottom-right one, the way printed cards repeat their indices.
template <typename Draw>
void InBothCorners(QPainter& painter, Draw draw)
{
    // The second draw runs through a translate to the far corner and a half turn, so a point (2,
    // 2) of the first index lands at (81, 114).
    draw();
    painter.save();
    painter.translate(kCardSize.width(), kCardSize.height());
    painter.rotate(180);
    draw();
    painter.restore();
}

void PaintCornerIndex(QPainter& painter, int rank, Suit suit)
{
    const QColor ink = InkOf(suit);
    InBothCorners(painter, [&] {
        painter.setPen(ink);
        // The rank letter goes in a 13 x 15 box at the top, and the suit sign in a 10 x 11 box
        // just below it (y 18 to 29).
        DrawFittedText(painter, QRectF(2, 2, 13, 15), RankText(rank),
                       PictureFont(FontFace::SansBold, 14), Qt::AlignHCenter | Qt::AlignTop);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPath(SuitPath(suit, QRectF(3.5, 18, 10, 11)));
    });
}

// One pip centred on the point; pips in the lower half are printed upside down.
void PaintPip(QPainter& painter, Suit suit, QPointF centre, QSizeF size, bool upsideDown)
{
    // Translating first makes the half turn pivot on the pip's own centre, so an upside-down pip
    // stays on its spot.
    painter.save();
    painter.translate(centre);
    if (upsideDown)
        painter.rotate(180);
    painter.setPen(Qt::NoPen);
    painter.setBrush(InkOf(suit));
    painter.drawPath(SuitPath(suit, QRectF(-size.width() / 2, -size.height() / 2, size.width(),
                                           size.height())));
    painter.restore();
}

struct PipSpot {
    qreal column;  // 0 left, 0.5 middle, 1 right
    qreal row;     // 0 top .. 1 bottom
};

// The classic arrangements of 2 to 10.
std::vector<PipSpot> PipLayout(int rank)
{
    // Spots are unit coordinates inside the pip area. `sides` adds a left and a right pip for each
    // row it is given.
    std::vector<PipSpot> spots;
    auto sides = [&](std::initializer_list<qreal> rows) {
        for (qreal row : rows) {
            spots.push_back({0, row});
            spots.push_back({1, row});
        }
    };
    switch (rank) {
    case 2: spots = {{0.5, 0}, {0.5, 1}}; break;
    case 3: spots = {{0.5, 0}, {0.5, 0.5}, {0.5, 1}}; break;
    case 4: sides({0, 1}); break;
    case 5: sides({0, 1}); spots.push_back({0.5, 0.5}); break;
    case 6: sides({0, 0.5, 1}); break;
    case 7: sides({0, 0.5, 1}); spots.push_back({0.5, 0.25}); break;
    case 8: sides({0, 0.5, 1}); spots.push_back({0.5, 0.25}); spots.push_back({0.5, 0.75}); break;
    // Nine and ten use four rows at thirds; the ten's two extra middle pips sit at 1/6 and 5/6,
    // between the outer rows.
    case 9: sides({0, 1.0 / 3, 2.0 / 3, 1}); spots.push_back({0.5, 0.5}); break;
    case 10:
        sides({0, 1.0 / 3, 2.0 / 3, 1});
        spots.push_back({0.5, 1.0 / 6});
        spots.push_back({0.5, 5.0 / 6});
        break;
    // Any other rank gives an empty layout, so nothing is drawn.
    default: break;
    }
    return spots;
}

void PaintPips(QPainter& painter, int rank, Suit suit)
{
    // A spot (1, 1/3) maps to (25 + 33, 20 + 76/3), which is (58, 45.3); the middle column falls
    // at x 41.5, the card's centre line.
    const QRectF centres(25, 20, 33, 76);  // where pip centres may lie
    const QSizeF pipSize(15, 17);
    for (const PipSpot& spot : PipLayout(rank)) {
        const QPointF centre(centres.left() + spot.column * centres.width(),
                             centres.top() + spot.row * centres.height());
        // Only spots below the middle turn over; a pip on row 0.5 stays upright.
        PaintPip(painter, suit, centre, pipSize, spot.row > 0.5);
    }
}

void PaintAce(QPainter& painter, Suit suit)
{
    const QPointF centre(kCardSize.width() / 2.0, kCardSize.height() / 2.0);
    // Every ace is a single centred pip; the spade ace's pip is larger (36 x 40 against 30 x 34)
    // and ringed.
    if (suit == Suit::Spades) {
        // The ace of spades carries the deck's flourish: a large pip in a ring.
        painter.setPen(QPen(QColor(170, 140, 60), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 27, 27);
        painter.setPen(QPen(QColor(170, 140, 60), 0.6));
        painter.drawEllipse(centre, 24.5, 24.5);
        PaintPip(painter, suit, centre, QSizeF(36, 40), false);
        return;
    }
    PaintPip(painter, suit, centre, QSizeF(30, 34), false);
}

void PaintCourt(QPainter& painter, int rank, Suit suit)
{
    // The frame leaves 15.5 on both sides (15.5 + 52 + 15.5 = 83) and 12.5 above and below (12.5 +
    // 91 + 12.5 = 116).
    const QRectF frame(15.5, 12.5, 52, 91);
    // Ranks 11 to 13 reach here and become Court values by a plain cast.
    PaintCourtFigure(painter, frame, static_cast<Court>(rank), suit);
    painter.setPen(QPen(InkOf(suit), 1.0));
    painter.setBrush(Qt::NoBrush);
    // The border is stroked after the figure, so it covers the figure's clipped edges.
    painter.drawRect(frame);
}

// A framed band across the middle of the card carrying the word.
void PaintWildBand(QPainter& painter, bool blueDeck)
{
    // The band spans the card with a 4-pixel margin on each side and runs from y 44 to 72, around
    // the card's middle at 58.
    const QRectF band(4, 44, kCardSize.width() - 8, 28);
    const QColor fill = blueDeck ? QColor(20, 70, 170) : QColor(190, 20, 30);
    const QColor edge(240, 200, 60);
    painter.setPen(QPen(edge, 2));
    painter.setBrush(VerticalGradient(band, fill.lighter(130), fill.darker(130)));
    painter.drawRoundedRect(band, 4, 4);
    DrawShadowedText(painter, band.adjusted(3, 0, -3, 0), QStringLiteral("WILD"),
                     PictureFont(FontFace::SansBold, 20), QColor(255, 226, 80), QColor(0, 0, 0, 150));
}

// A back: white border, the deck's colour and the deck's pattern clipped to the field.
template <typename Pattern>
void PaintBack(QPainter& painter, const QColor& ink, const QRectF& field, Pattern pattern)
{
    // The order is the white outline, then the coloured field inset by 5, then the pattern clipped
    // to `field`; restore removes the clip before the caller adds frames.
    painter.setPen(QPen(QColor(120, 120, 128), 1.0));
    painter.setBrush(QColor(252, 252, 250));
    painter.drawPath(CardOutline());
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRoundedRect(QRectF(5, 5, kCardSize.width() - 10, kCardSize.height() - 10), 3, 3);
    painter.save();
    painter.setClipRect(field);
    pattern();
    painter.restore();
}

}  // namespace

QPainterPath CardOutline()
{
    QPainterPath path;
    // The 0.5 offset and 1-pixel shrink keep a 1-pixel stroke on whole pixels and inside the card.
    path.addRoundedRect(QRectF(0.5, 0.5, kCardSize.width() - 1, kCardSize.height() - 1), 5, 5);
    return path;
}

void PaintCardFace(QPainter& painter, int code)
{
    const Suit suit = SuitOf(code);
    const int rank = RankOf(code);
    PaintBlankFace(painter);
    PaintCornerIndex(painter, rank, suit);
    // A rank of 1 is the ace, 11 and above a court, and everything else a pip card.
    if (rank == 1)
        PaintAce(painter, suit);
    else if (rank >= 11)
        PaintCourt(painter, rank, suit);
    else
        PaintPips(painter, rank, suit);
}

void PaintWildDeuce(QPainter& painter, int code, bool blueDeck)
{
    // The band is painted after the full face, so it covers the middle pips.
    PaintCardFace(painter, code);
    PaintWildBand(painter, blueDeck);
}

void PaintJoker(QPainter& painter)
{
    PaintBlankFace(painter);
    const QString word = QStringLiteral("JOKER");
    InBothCorners(painter, [&] {
        painter.setPen(kInkRed);
        // The letters stack 10.5 apart from y 3. The fifth letter's box ends at 3 + 42 + 11 = 56,
        // just above the spade at y 57.
        for (int i = 0; i < word.size(); ++i)
            DrawFittedText(painter, QRectF(2, 3 + 10.5 * i, 11, 11), word.mid(i, 1),
                           PictureFont(FontFace::SansBold, 10.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInkBlack);
        painter.drawPath(SuitPath(Suit::Spades, QRectF(3, 57, 9, 10)));
    });
    const QRectF frame(15.5, 12.5, 52, 91);
    // The Jester's palette and figure never look at the suit, so Hearts has no effect on how it
    // looks.
    PaintCourtFigure(painter, frame, Court::Jester, Suit::Hearts);
    painter.setPen(QPen(QColor(40, 140, 60), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

void PaintRedBack(QPainter& painter)
{
    const QColor red(176, 20, 34);
    const QRectF field(7, 7, kCardSize.width() - 14, kCardSize.height() - 14);
    PaintBack(painter, red, field, [&] {
        // A fine lattice of two diagonal line families with small rosettes at the crossings.
        painter.setPen(QPen(QColor(236, 150, 150), 0.7));
        // d runs from -120 up to 192 in steps of 8. Each pass draws two 45-degree lines, 120
        // pixels in each direction, in both senses, which is enough to cover the whole field
        // before the clip trims them.
        for (qreal d = -120; d < 200; d += 8) {
            painter.drawLine(QPointF(d, 0), QPointF(d + 120, 120));
            painter.drawLine(QPointF(d + 120, 0), QPointF(d, 120));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 210, 200));
        // Rosettes lie on an 8-pixel grid, and every other row is shifted by 4: y 7 gives parity
        // 0, y 15 gives 1.
        for (qreal y = 7; y < 116; y += 8)
            for (qreal x = 7 + (int(y) / 8 % 2) * 4.0; x < 83; x += 8)
                painter.drawEllipse(QPointF(x - 3, y - 3), 0.9, 0.9);
    });
    // Inner frame and a central medallion.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(250, 220, 200), 1.2));
    painter.drawRoundedRect(field.adjusted(3, 3, -3, -3), 2, 2);
    const QPointF centre(kCardSize.width() / 2.0, kCardSize.height() / 2.0);
    painter.setPen(QPen(QColor(250, 220, 200), 1.2));
    painter.setBrush(red.darker(115));
    painter.drawEllipse(centre, 20, 26);
    painter.setPen(QPen(QColor(240, 190, 90), 1.0));
    // There are eight petals 45 degrees apart. Each is an ellipse reaching from 3 to 19 above the
    // centre before it is turned.
    for (int petal = 0; petal < 8; ++petal) {
        painter.save();
        painter.translate(centre);
        painter.rotate(petal * 45);
        painter.setBrush(QColor(240, 190, 90, 120));
        painter.drawEllipse(QRectF(-4, -19, 8, 16));
        painter.restore();
    }
    painter.setBrush(QColor(250, 220, 200));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, 4, 4);
}

void PaintBlueBack(QPainter& painter)
{
    const QRectF field(8, 8, kCardSize.width() - 16, kCardSize.height() - 16);
    PaintBack(painter, QColor(22, 60, 150), field, [&] {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(90, 140, 220));
        const qreal square = 4.5;
        // Each row starts on column 0 or 1 by its parity and skips every other square, which makes
        // a checkerboard of 4.5-pixel squares. Squares past the field's edge are cut off by the
        // clip.
        for (int row = 0; row * square < field.height(); ++row)
            for (int column = row % 2; column * square < field.width(); column += 2)
                painter.drawRect(QRectF(field.left() + column * square, field.top() + row * square,
                                        square, square));
    });
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(235, 240, 255), 1.2));
    // There are two frames, the field's edge and a second one inset by 3.
    painter.drawRect(field);
    painter.drawRect(field.adjusted(3, 3, -3, -3));
}

}  // namespace qn
