/*
 * Paints the window's fixed pictures: the table background, the Game Over sign and the splash
 * artwork. The background is a metal bezel round the blue screen, a button deck with a dark well
 * under each button, and three labelled meter wells. It takes every button and meter position from
 * the control geometry of a freshly built table, so the wells line up with the controls drawn over
 * them. The splash fans five card faces painted by the card painter. Each function paints from the
 * origin in logical pixels, so the caller supplies a canvas of the matching size.
 */
#include "art/DesignPainter.h"

#include "art/CardPainter.h"
#include "rules/Cards.h"
#include "table/TableLayout.h"

namespace qn {
namespace {

// The screen the pay table, cards and meters lie on; below it the deck with the buttons.
const QRectF kScreen(14, 12, 513, 358);
const QColor kLabelRed(236, 36, 36);

// Converts a control's integer geometry to the floating rectangle the painter takes, keeping left,
// top, width and height as they are.
QRectF BoxOf(const Control& control)
{
    const Rect& g = control.geometry;
    return QRectF(g.left, g.top, g.width, g.height);
}

void PaintBezel(QPainter& painter)
{
    const QRectF all(0, 0, kTableBackgroundSize.width(), kTableBackgroundSize.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(VerticalGradient(all, QColor(70, 72, 82), QColor(22, 22, 28)));
    painter.drawRect(all);
    // A chrome rim round the screen, then the screen sunk into it.
    const QRectF rim = kScreen.adjusted(-6, -6, 6, 6);
    // The chrome runs diagonally from light through dark to light, drawn 6 pixels outside the
    // screen, with a 2-pixel dark line and then the screen itself painted over it.
    QLinearGradient chrome(rim.topLeft(), rim.bottomRight());
    chrome.setStops({{0, QColor(230, 232, 240)}, {0.5, QColor(120, 124, 136)}, {1, QColor(210, 214, 224)}});
    painter.setBrush(chrome);
    painter.drawRoundedRect(rim, 12, 12);
    painter.setBrush(QColor(4, 6, 30));
    painter.drawRoundedRect(kScreen.adjusted(-2, -2, 2, 2), 9, 9);
    painter.setBrush(kScreenBlue);
    painter.drawRoundedRect(kScreen, 8, 8);
    // A soft darkening at the screen's edge, clear of everything drawn on it.
    for (int i = 0; i < 6; ++i) {
        // Six one-pixel rings step inwards, each fainter, from alpha 40 at the edge down to 10.
        // The half-pixel inset centres the pen on a pixel row, so each ring stays exactly one
        // pixel wide.
        painter.setPen(QPen(QColor(0, 0, 30, 40 - 6 * i), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(kScreen.adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5), 8, 8);
    }
}

void PaintButtonDeck(QPainter& painter, const Table& table)
{
    // The deck starts 10 pixels below the screen's bottom edge (12 + 358 = 370, so at 380). It
    // stops 4 pixels above the canvas bottom and is inset 6 on each side.
    const QRectF deck(6, kScreen.bottom() + 10, kTableBackgroundSize.width() - 12,
                      kTableBackgroundSize.height() - kScreen.bottom() - 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VerticalGradient(deck, QColor(54, 56, 66), QColor(30, 30, 36)));
    painter.drawRoundedRect(deck, 6, 6);
    painter.setBrush(QColor(150, 154, 166));
    painter.drawRect(QRectF(deck.left() + 6, deck.top() + 1, deck.width() - 12, 1));
    // A dark well round each button.
    painter.setBrush(QColor(8, 8, 12));
    for (const Control* button : {&table.CashOut, &table.Bet1, &table.MaxBet, &table.Deal, &table.CashIn})
        painter.drawRoundedRect(BoxOf(*button).adjusted(-2, -2, 2, 2), 6, 6);
}

// The meter's well and its red label above it.
void PaintMeter(QPainter& painter, const QRectF& digits, const QString& label)
{
    const QRectF well = digits.adjusted(-2, -2, 2, 2);
    // Passing the dark colour as the bevel's light side and the light colour as its dark side
    // makes the well's edge look sunken.
    DrawBevel(painter, well, QColor(4, 8, 50), QColor(90, 110, 220), 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMeterBlue);
    painter.drawRect(digits);
    // The indicators under the cards end 8 pixels above the meters and the well takes 2 of them:
    // the label's capitals fit the 6 pixels between.
    const QRectF labelBox(digits.center().x() - 40, well.top() - 6.5, 80, 8.5);  // descent below
    DrawShadowedText(painter, labelBox, label, PictureFont(FontFace::SansBold, 8.5), kLabelRed,
                     QColor(0, 0, 0, 160), Qt::AlignHCenter | Qt::AlignBottom);
}

QRectF MeterDigits(const Control& first, const Control& last)
{
    // A meter's digits are separate controls; uniting the first and last boxes gives one rectangle
    // spanning all of them, which the well is drawn round.
    return BoxOf(first).united(BoxOf(last));
}

}  // namespace

void PaintTableBackground(QPainter& painter)
{
    // The table is built only to read control positions; none of its game state is painted.
    const Table table = InitialTable(kRedDeck);
    PaintBezel(painter);
    PaintButtonDeck(painter, table);
    PaintMeter(painter, MeterDigits(table.Credits(1), table.Credits(kMeterDigits)),
               QStringLiteral("CREDITS"));
    PaintMeter(painter, MeterDigits(table.Paid(1), table.Paid(kMeterDigits)), QStringLiteral("PAID"));
    PaintMeter(painter, BoxOf(table.Coins), QStringLiteral("COINS"));
}

void PaintGameOver(QPainter& painter)
{
    const QRectF box(0, 0, kGameOverSize.width(), kGameOverSize.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    painter.drawRoundedRect(box, 5, 5);
    const QRectF inner = box.adjusted(2, 2, -2, -2);
    painter.setBrush(VerticalGradient(inner, QColor(24, 44, 170), QColor(8, 16, 90)));
    painter.drawRoundedRect(inner, 4, 4);
    DrawShadowedText(painter, inner, QStringLiteral("Game Over"), PictureFont(FontFace::SerifBold, 23),
                     QColor(240, 30, 30), QColor(0, 0, 0));
}

void PaintSplash(QPainter& painter)
{
    const QRectF box(0, 0, kSplashSize.width(), kSplashSize.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    painter.drawRect(box);
    const QRectF inner = box.adjusted(3, 3, -3, -3);
    // The glow's centre lies right of and above the middle of the inner area, with a radius of 70%
    // of its width.
    QRadialGradient glow(QPointF(inner.width() * 0.68, inner.height() * 0.4), inner.width() * 0.7);
    glow.setStops({{0, QColor(40, 70, 200)}, {1, QColor(6, 12, 70)}});
    painter.setBrush(glow);
    painter.drawRect(inner);

    // A royal flush fanned out on the left.
    const int royal[] = {49, 50, 51, 52, 40};  // spades: ten, jack, queen, king, ace
    // Each card turns about a pivot at (78, 168), from -32 to +32 degrees in steps of 16. Scaled
    // to 0.7, a card spans -0.35 to +0.35 of its width, so it is centred on the pivot. Vertically
    // it spans -0.95 to -0.25 of its height, so the pivot sits a quarter card-height below the
    // card's lower edge and the cards spread like a held hand. Saving and restoring for each card
    // keeps the transforms from piling up.
    for (int i = 0; i < 5; ++i) {
        painter.save();
        painter.translate(78, 168);
        painter.rotate(-32 + 16 * i);
        painter.translate(-kCardSize.width() * 0.35, -kCardSize.height() * 0.95);
        painter.scale(0.7, 0.7);
        PaintCardFace(painter, royal[i]);
        painter.restore();
    }

    // The title and the two lines under it share one 212-pixel column right of the fan, and each
    // is squeezed if it is too wide.
    DrawShadowedText(painter, QRectF(160, 34, 212, 64), QStringLiteral("Quintaro"),
                     PictureFont(FontFace::SerifBold, 46), kGold, QColor(0, 0, 0));
    painter.setPen(QColor(255, 255, 255));
    DrawFittedText(painter, QRectF(160, 96, 212, 22), QStringLiteral("Video Poker"),
                   PictureFont(FontFace::SansBold, 17));
    painter.setPen(QColor(200, 210, 255));
    DrawFittedText(painter, QRectF(160, 140, 212, 18), QStringLiteral("Version 2.0"),
                   PictureFont(FontFace::Sans, 13));
}

}  // namespace qn
