/*
 * Paints the machine's controls: push buttons, the Cash In button, indicator plates and meter
 * digits, each in its own box with its origin at the top-left. PaintButtonBody draws the rim and
 * face that both button kinds share, and the pressed flag moves the face down and drops its shine.
 * LookOf picks the face, text and shadow colours for a push button's state. Indicator plates and
 * meter digits are drawn on their own and use only the shared text and gradient helpers.
 */
#include "art/ControlPainter.h"

namespace qn {
void PaintButtonBody(QPainter& painter, const QRectF& box, const QColor& face, bool pressed)
{
    // A dark rim, then a domed face lit from above; a pressed button sinks and loses its shine.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 16, 10));
    painter.drawRoundedRect(box, 5, 5);
    // A pressed face moves down a pixel. For the 68 x 30 button it spans y 1.5 to 27.5 when raised
    // and 2.5 to 29 when pressed, so the rim shows below a raised button and above a pressed one.
    const QRectF faceBox = box.adjusted(1.5, pressed ? 2.5 : 1.5, -1.5, pressed ? -1 : -2.5);
    // A raised face runs from lighter at the top to darker at the bottom; a pressed face is darker
    // throughout and darkest at the top.
    painter.setBrush(VerticalGradient(
        faceBox, pressed ? QGradientStops{{0, face.darker(150)}, {0.35, face.darker(115)}, {1, face.darker(105)}}
                         : QGradientStops{{0, face.lighter(150)}, {0.45, face}, {1, face.darker(135)}}));
    painter.drawRoundedRect(faceBox, 4, 4);
    if (!pressed) {
        // The front edge of a raised button.
        painter.setBrush(face.darker(200));
        // A 2.5-pixel dark strip along the bottom of the face gives the raised front edge, and a
        // translucent white band over the top 35% gives the shine.
        painter.drawRoundedRect(QRectF(faceBox.left(), faceBox.bottom() - 1.5, faceBox.width(), 2.5),
                                2, 2);
        painter.setBrush(QColor(255, 255, 255, 90));
        painter.drawRoundedRect(QRectF(faceBox.left() + 3, faceBox.top() + 1, faceBox.width() - 6,
                                       faceBox.height() * 0.35),
                                3, 3);
    }
}

namespace {

struct ButtonLook {
    QColor face;
    QColor text;
    QColor shadow;
};

ButtonLook LookOf(ButtonState state)
{
    switch (state) {
    case ButtonState::Pressed: return {QColor(238, 150, 20), QColor(60, 20, 0), QColor(255, 210, 120)};
    case ButtonState::Disabled: return {QColor(128, 128, 134), QColor(176, 176, 182), QColor(90, 90, 96)};
    case ButtonState::Normal: return {QColor(252, 208, 40), QColor(90, 10, 10), QColor(255, 240, 170)};
    }
    // This is reached only for a value outside the three enumerators, and gives default colours.
    return {};
}

}  // namespace

void PaintPushButton(QPainter& painter, const QString& caption, ButtonState state)
{
    const QRectF box(0, 0, 68, 30);
    const ButtonLook look = LookOf(state);
    const bool pressed = state == ButtonState::Pressed;
    PaintButtonBody(painter, box, look.face, pressed);
    // The caption drops a pixel when pressed, in step with the face.
    const QRectF textBox = QRectF(4, pressed ? 3 : 2, 60, 24);
    const QFont font = PictureFont(FontFace::SansBold, 12.5);
    if (state == ButtonState::Disabled) {
        // Engraved grey lettering reads as "not now" without a second glance.
        DrawShadowedText(painter, textBox, caption, font, look.text, look.shadow);
        return;
    }
    // The shadow is drawn one pixel lower first and the caption over it, so the light colour shows
    // as a rim under the letters.
    painter.setPen(look.shadow);
    DrawFittedText(painter, textBox.translated(0, 1), caption, font);
    painter.setPen(look.text);
    DrawFittedText(painter, textBox, caption, font);
}

void PaintCashInButton(QPainter& painter, bool pressed)
{
    // The pressed button is a pixel shorter, and its text drops by one, matching the pressed face.
    const QRectF box(0, 0, 29, pressed ? 32 : 33);
    const QColor face(40, 170, 70);
    PaintButtonBody(painter, box, face, pressed);
    DrawShadowedText(painter, QRectF(2, pressed ? 3 : 2, 25, 26), QStringLiteral("$"),
                     PictureFont(FontFace::SansBold, 21), QColor(255, 250, 200),
                     QColor(0, 60, 20));
}

void PaintIndicator(QPainter& painter, const QString& word)
{
    const QRectF box(0, 0, 55, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(14, 14, 20));
    painter.drawRoundedRect(box, 3, 3);
    const QRectF plate = box.adjusted(1.5, 1.5, -1.5, -1.5);
    // An empty word means an unlit plate: a dark gradient and no text.
    if (word.isEmpty()) {
        painter.setBrush(VerticalGradient(plate, QColor(44, 46, 70), QColor(26, 28, 44)));
        painter.drawRoundedRect(plate, 2, 2);
        return;
    }
    // Lit: a glowing amber lamp behind the word.
    QRadialGradient glow(plate.center(), plate.width() * 0.62);
    glow.setStops({{0, QColor(255, 250, 170)}, {0.7, QColor(255, 214, 50)}, {1, QColor(226, 150, 10)}});
    painter.setBrush(glow);
    painter.drawRoundedRect(plate, 2, 2);
    painter.setPen(QColor(150, 10, 10));
    DrawFittedText(painter, plate.adjusted(2, 0, -2, 0), word, PictureFont(FontFace::SansBold, 13));
}

void PaintMeterDigit(QPainter& painter, int digit)
{
    const QRectF box(0, 0, 14, 15);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMeterBlue);
    painter.drawRect(box);
    // A bold figure filled with brushed silver and edged dark, so it stays legible this small.
    const QFont font = PictureFont(FontFace::SansBold, 15);
    QPainterPath figure;
    // addText places the baseline at y 0, so the glyph sits above the origin. Moving the path by
    // the difference between the box centre and its own centre centres it inside the 14 x 15 box.
    figure.addText(0, 0, font, QString::number(digit));
    const QRectF bounds = figure.boundingRect();
    figure.translate(box.center() - bounds.center());
    // The silver gradient is spread over the glyph's own bounds, not the box, so its bands fall
    // across the figure.
    const QRectF placed = figure.boundingRect();
    painter.setPen(QPen(QColor(0, 6, 50), 0.8));
    painter.setBrush(VerticalGradient(placed, {{0, QColor(255, 255, 255)},
                                               {0.45, QColor(206, 212, 222)},
                                               {0.55, QColor(170, 178, 192)},
                                               {1, QColor(238, 242, 248)}}));
    painter.drawPath(figure);
}

}  // namespace qn
