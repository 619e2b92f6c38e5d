#include "art/PicturePainter.h"

#include "art/CardPainter.h"
#include "art/ControlPainter.h"
#include "art/DesignPainter.h"
#include "art/IconDesign.h"
#include "art/PanelPainter.h"
#include "art/PayTablePainter.h"
#include "art/SmallCardPainter.h"
#include "rules/Cards.h"
#include "table/GameLayout.h"
#include "table/PayTableText.h"
#include "table/PictureCatalogue.h"
#include "table/PictureNumbers.h"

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

// Paints a picture of logical size `size` stretched to exactly `pixels`; the painters draw in
// logical pixels with unhinted fonts, so any scale stays sharp.
template <typename Paint>
QImage RenderInPixels(QSize size, QSize pixels, Paint paint)
{
    if (pixels.isEmpty() || size.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PrepareForPictures(painter);
    painter.scale(pixels.width() / qreal(size.width()), pixels.height() / qreal(size.height()));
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

// Each push button has three pictures in a row: pressed, disabled, normal.
QString ButtonCaption(int number)
{
    const std::pair<int, const char*> buttons[] = {
        {pic::CashOutPressed, "Cash out"}, {pic::Bet1Pressed, "Bet 1"},
        {pic::MaxBetPressed, "Play Max"},  {pic::DealPressed, "Deal"},
        {pic::DrawPressed, "Draw"},
    };
    for (const auto& [first, caption] : buttons)
        if (number >= first && number < first + 3)
            return QString::fromLatin1(caption);
    return {};
}

QString IndicatorWord(int number)
{
    switch (number) {
    case pic::IndicatorDealer: return QStringLiteral("Dealer");
    case pic::IndicatorHeld: return QStringLiteral("HELD");
    case pic::IndicatorPick: return QStringLiteral("PICK");
    default: return {};  // the unlit plate
    }
}

void PaintNumbered(QPainter& painter, int number, QSize size)
{
    if (number < 1000)
        return PaintDeckPicture(painter, number);
    if (number <= pic::DigitZero + 9)
        return PaintMeterDigit(painter, number - pic::DigitZero);
    if (PayRowOfLabelPicture(number))
        return PaintHandHighlight(painter, number);
    if (number >= pic::CashOutPressed && number <= pic::DrawNormal)
        return PaintPushButton(painter, ButtonCaption(number),
                               static_cast<ButtonState>((number - pic::CashOutPressed) % 3));
    if (number == pic::CashInNormal || number == pic::CashInPressed)
        return PaintCashInButton(painter, number == pic::CashInPressed);
    if (number >= pic::IndicatorDealer && number <= pic::IndicatorPick)
        return PaintIndicator(painter, IndicatorWord(number));
    if (const auto game = GameOfPayTablePicture(number))
        return PaintPayTable(painter, *game);
    if (const auto game = GameOfCoinColumnPicture(number))
        return PaintCoinColumn(painter, *game, number - LayoutOf(*game).coinColumnBase);
    if (const auto banner = PaintedBannerOf(number))
        return banner->vertical ? PaintSidewaysBanner(painter, banner->words, size)
                                : PaintWordsBanner(painter, banner->words, size);
    switch (number) {
    case 2000: return PaintJacksBanner(painter);
    case pic::DoubleUpOffer: return PaintDoubleUpOffer(painter);
    case pic::PickYourCard: return PaintPickYourCard(painter);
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

QImage RenderPictureInPixels(int number, QSize pixels)
{
    const std::optional<QSize> size = PictureSize(number);
    if (!size)
        return {};
    return RenderInPixels(*size, pixels, [&](QPainter& painter) { PaintNumbered(painter, number, *size); });
}

QImage RenderTableBackgroundInPixels(QSize pixels)
{
    return RenderInPixels(kTableBackgroundSize, pixels, PaintTableBackground);
}

QImage RenderGameOverInPixels(QSize pixels)
{
    return RenderInPixels(kGameOverSize, pixels, PaintGameOver);
}

QImage RenderSmallCardInPixels(int number, QSize pixels)
{
    if (number < kRedDeck || number >= 1000)
        return {};
    return RenderInPixels(kSmallCardSize, pixels, [number](QPainter& painter) { PaintSmallCard(painter, number); });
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
