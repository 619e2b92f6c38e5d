#include "art/SmallCardPainter.h"

#include "rules/Cards.h"

namespace qn {
namespace {

const QColor kRedInk(196, 16, 32);
const QColor kBlackInk(20, 20, 24);

QString RankText(int code)
{
    static const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return QLatin1String(ranks[FaceValue(code) - 1]);
}

void PaintTile(QPainter& painter, const QColor& fill, const QColor& edge)
{
    const QRectF card(0.5, 0.5, kSmallCardSize.width() - 1, kSmallCardSize.height() - 1);
    painter.setPen(QPen(edge, 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(card, 3, 3);
}

}  // namespace

void PaintSmallCard(QPainter& painter, int number)
{
    const bool wild = number >= kRedDeck + kDeucesWildPictureOffset;
    const int plain = wild ? number - kDeucesWildPictureOffset : number;
    const bool blue = plain >= kBlueDeck;
    const int offset = plain - (blue ? kBlueDeck : kRedDeck);
    if (offset == 0) {
        PaintTile(painter, blue ? QColor(28, 58, 160) : QColor(176, 20, 34), QColor(240, 240, 240));
        painter.setPen(QPen(QColor(250, 220, 200), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(4, 4, kSmallCardSize.width() - 8, kSmallCardSize.height() - 8), 2, 2);
        return;
    }
    PaintTile(painter, wild ? kGold : Qt::white, QColor(120, 120, 130));
    const QRectF rankBox(1, 1, kSmallCardSize.width() - 2, 21);
    if (offset == 53) {
        painter.setPen(kBlackInk);
        DrawFittedText(painter, rankBox.adjusted(0, 8, 0, 8), QStringLiteral("JK"), PictureFont(FontFace::SansBold, 17));
        return;
    }
    const auto suit = static_cast<Suit>((offset - 1) / 13);
    const QColor ink = IsRedSuit(suit) ? kRedInk : kBlackInk;
    painter.setPen(ink);
    DrawFittedText(painter, rankBox, RankText(offset), PictureFont(FontFace::SansBold, 19));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(SuitPath(suit, QRectF(7, 22, 16, 16)));
}

}  // namespace qn
