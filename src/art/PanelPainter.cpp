/*
 * Paints the game banners on the screen's blue, and the two Double Up panels inside a gold, brown
 * and red frame. The offer panel paints its Yes and No buttons on the areas its header declares,
 * so the painted buttons match those areas in panel pixels. Every function paints from the origin.
 * The sideways banner leaves the painter turned, so a caller that paints more afterwards must save
 * first.
 */
#include "art/PanelPainter.h"

#include "art/ControlPainter.h"

namespace qn {
namespace {


// A 2-pixel gold rim, a 1-pixel brown line and a dark red gradient inside, each rounded a little
// less so the layers nest.
void PaintPanelFrame(QPainter& painter, const QRectF& box)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 200, 40));
    painter.drawRoundedRect(box, 6, 6);
    painter.setBrush(QColor(120, 60, 0));
    painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), 5, 5);
    const QRectF inner = box.adjusted(3, 3, -3, -3);
    painter.setBrush(VerticalGradient(inner, QColor(150, 10, 20), QColor(80, 0, 10)));
    painter.drawRoundedRect(inner, 4, 4);
}

void PaintAnswerButton(QPainter& painter, const QRect& area, const QString& word)
{
    const QRectF box = QRectF(area).adjusted(0, 0, 1, 1);  // the area's bounds are inclusive
    PaintButtonBody(painter, box, QColor(252, 208, 40), false);
    // Insetting 1 pixel at the top and 3 at the bottom raises the word's centre by one pixel
    // within the button.
    DrawShadowedText(painter, box.adjusted(2, 1, -2, -3), word, PictureFont(FontFace::SansBold, 18), QColor(110, 10, 10),
                     QColor(255, 240, 170));
}

}  // namespace

void PaintJacksBanner(QPainter& painter)
{
    const QRectF box(0, 0, 220, 19);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kScreenBlue);
    painter.drawRect(box);
    // Large words in gold, the small "or" in white between them.
    const QFont big = PictureFont(FontFace::SerifBold, 17);
    const QFont small = PictureFont(FontFace::SerifBold, 12);
    // Right-aligning JACKS and left-aligning BETTER against the 24-pixel "or" cell keeps the three
    // words together in the middle, whatever their widths. The smaller "or" sits 2 pixels lower.
    DrawShadowedText(painter, QRectF(2, 0, 92, 19), QStringLiteral("JACKS"), big, kGold,
                     QColor(0, 0, 0), Qt::AlignRight | Qt::AlignVCenter);
    DrawShadowedText(painter, QRectF(94, 2, 24, 17), QStringLiteral("or"), small,
                     QColor(255, 255, 255), QColor(0, 0, 0));
    DrawShadowedText(painter, QRectF(118, 0, 100, 19), QStringLiteral("BETTER"), big, kGold,
                     QColor(0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter);
}

void PaintWordsBanner(QPainter& painter, const QString& words, QSize size)
{
    const QRectF box(0, 0, size.width(), size.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kScreenBlue);
    painter.drawRect(box);
    DrawShadowedText(painter, box, words, PictureFont(FontFace::SerifBold, 16), kGold, QColor(0, 0, 0));
}

void PaintSidewaysBanner(QPainter& painter, const QString& words, QSize size)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kScreenBlue);
    painter.drawRect(QRectF(0, 0, size.width(), size.height()));
    // The words read upwards, as on the side of a cabinet.
    painter.translate(0, size.height());
    painter.rotate(-90);
    const QRectF box(0, 0, size.height(), size.width());
    // The font's pixel size is 95% of the banner's width, so the letters nearly fill its narrow
    // side.
    DrawShadowedText(painter, box, words, PictureFont(FontFace::SerifBold, size.width() * 0.95), kGold, QColor(0, 0, 0));
}

void PaintVerticalBanner(QPainter& painter, const QString& word, QSize size, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kScreenBlue);
    painter.drawRect(QRectF(0, 0, size.width(), size.height()));
    // Each letter gets an equal slice of the height: a 190-pixel banner and a 5-letter word give
    // 38. The font is 95% of that slice unless 105% of the width is smaller.
    const qreal step = qreal(size.height()) / word.size();
    const QFont font = PictureFont(FontFace::SerifBold, qMin(step * 0.95, size.width() * 1.05));
    for (int i = 0; i < word.size(); ++i)
        DrawShadowedText(painter, QRectF(0, i * step, size.width(), step), word.mid(i, 1), font,
                         colour, QColor(0, 0, 0));
}

void PaintDoubleUpOffer(QPainter& painter)
{
    const QRectF box(0, 0, 304, 129);
    PaintPanelFrame(painter, box);
    painter.setPen(QColor(255, 255, 255));
    painter.setFont(PictureFont(FontFace::SansBold, 12));
    // Plain drawText wraps this sentence over several lines; DrawFittedText would squeeze it onto
    // one.
    painter.drawText(QRectF(12, 8, 280, 34), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("You may double up your win by beating the dealer in high "
                                    "card draw. Aces high."));
    DrawShadowedText(painter, QRectF(10, 44, 284, 38), QStringLiteral("Double Up?"),
                     PictureFont(FontFace::SerifBold, 28), kGold, QColor(0, 0, 0));
    PaintAnswerButton(painter, kDoubleUpYesArea, QStringLiteral("Yes"));
    PaintAnswerButton(painter, kDoubleUpNoArea, QStringLiteral("No"));
}

void PaintPickYourCard(QPainter& painter)
{
    const QRectF box(0, 0, 240, 38);
    PaintPanelFrame(painter, box);
    DrawShadowedText(painter, box.adjusted(6, 2, -6, -2), QStringLiteral("Pick Your Card"),
                     PictureFont(FontFace::SerifBold, 23), kGold, QColor(0, 0, 0));
}

}  // namespace qn
