#include "resources/PicturePainter.h"

#include "engine/Cards.h"
#include "resources/CardPainter.h"
#include "resources/ControlPainter.h"
#include "resources/DesignPainter.h"
#include "resources/IconDesign.h"
#include "resources/PanelPainter.h"
#include "resources/PayTablePainter.h"
#include "resources/PayTableText.h"
#include "resources/PictureCatalogue.h"

namespace qn {
namespace {

template <typename Paint>
QImage Render(QSize size, qreal devicePixelRatio, Paint paint)
{
    QImage image = NewCanvas(size, devicePixelRatio);
    QPainter painter(&image);
    PrepareForPictures(painter);
    paint(painter);
    return image;
}

// Deck pictures: base + 0 the back, + 1..52 the cards, + 53 the Joker; the wild deuces sit
// kDeucesWildPictureOffset above their plain numbers.
void PaintDeckPicture(QPainter& painter, int number)
{
    const bool wild = number >= kRedDeck + kDeucesWildPictureOffset;
    const int plain = wild ? number - kDeucesWildPictureOffset : number;
    const bool blue = plain >= kBlueDeck;
    const int offset = plain - (blue ? kBlueDeck : kRedDeck);
    if (wild)
        PaintWildDeuce(painter, offset, blue);
    else if (offset == 0)
        blue ? PaintBlueBack(painter) : PaintRedBack(painter);
    else if (offset == 53)
        PaintJoker(painter);
    else
        PaintCardFace(painter, offset);
}

QString ButtonCaption(int number)
{
    switch ((number - 6001) / 3) {
    case 0: return QStringLiteral("Cash out");
    case 1: return QStringLiteral("Bet 1");
    case 2: return QStringLiteral("Play Max");
    case 3: return QStringLiteral("Deal");
    default: return QStringLiteral("Draw");
    }
}

QString IndicatorWord(int number)
{
    switch (number) {
    case 6101: return QStringLiteral("Dealer");
    case 6103: return QStringLiteral("HELD");
    case 6104: return QStringLiteral("PICK");
    default: return {};
    }
}

void PaintNumbered(QPainter& painter, int number, QSize size)
{
    if (number < 1000)
        return PaintDeckPicture(painter, number);
    if (number <= 1009)
        return PaintMeterDigit(painter, number - 1000);
    if (number >= 3000 && number <= 3013)
        return PaintHandHighlight(painter, number);
    if (number >= 6001 && number <= 6015)
        return PaintPushButton(painter, ButtonCaption(number),
                               static_cast<ButtonState>((number - 6001) % 3));
    if (number == 6016 || number == 6017)
        return PaintCashInButton(painter, number == 6017);
    if (number >= 6101 && number <= 6104)
        return PaintIndicator(painter, IndicatorWord(number));
    if (const auto game = GameOfPayTablePicture(number))
        return PaintPayTable(painter, *game);
    if (const auto game = GameOfCoinColumnPicture(number))
        return PaintCoinColumn(painter, *game, number - LayoutOf(*game).coinColumnBase);
    switch (number) {
    case 2000: return PaintJacksBanner(painter);
    case 2001: return PaintDoubleUpOffer(painter);
    case 2002: return PaintPickYourCard(painter);
    case 4006: return PaintVerticalBanner(painter, QStringLiteral("DEUCES"), size, kGold);
    case 4007: return PaintVerticalBanner(painter, QStringLiteral("WILD"), size, kGold);
    case 5006: return PaintVerticalBanner(painter, QStringLiteral("JOKER"), size, kGold);
    case 5007: return PaintVerticalBanner(painter, QStringLiteral("POKER"), size, kGold);
    default: return;
    }
}

}  // namespace

QImage RenderPicture(int number, qreal devicePixelRatio)
{
    const std::optional<QSize> size = PictureSize(number);
    if (!size || devicePixelRatio <= 0)
        return {};
    return Render(*size, devicePixelRatio,
                  [&](QPainter& painter) { PaintNumbered(painter, number, *size); });
}

QImage RenderTableBackground(qreal devicePixelRatio)
{
    return Render(kTableBackgroundSize, devicePixelRatio, PaintTableBackground);
}

QImage RenderGameOver(qreal devicePixelRatio)
{
    return Render(kGameOverSize, devicePixelRatio, PaintGameOver);
}

QImage RenderSplash(qreal devicePixelRatio)
{
    return Render(kSplashSize, devicePixelRatio, PaintSplash);
}

QImage RenderIcon(int pixelSize)
{
    if (pixelSize <= 0)
        return {};
    return Render(QSize(pixelSize, pixelSize), 1.0,
                  [&](QPainter& painter) { PaintIcon(painter, pixelSize); });
}

}  // namespace qn
