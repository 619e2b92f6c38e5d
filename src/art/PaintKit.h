#pragma once
// Small drawing helpers shared by the picture painters: a canvas at a device-pixel ratio, fonts
// that scale exactly with the ratio, text squeezed to fit a box, bevels and the four suit shapes.
// Everything is in logical (table) pixels; the canvas's ratio makes QPainter paint sharply.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

namespace qn {

// The machine's colours: the screen behind the pay table and cards, the meters' wells, the
// gold of banners and frames.
inline const QColor kScreenBlue(12, 26, 132);
inline const QColor kMeterBlue(10, 24, 110);
inline const QColor kGold(255, 214, 40);

// A transparent image of logical size `size` at the ratio: ceil(size x ratio) pixels.
QImage NewCanvas(QSize size, qreal devicePixelRatio);
// Antialiased painting for pictures.
void PrepareForPictures(QPainter& painter);

enum class FontFace { Sans, SansBold, SerifBold };
// Unhinted, so that text keeps its proportions at every ratio.
QFont PictureFont(FontFace face, qreal pixelSize);

// Draws one line of text in the box with the painter's pen, squeezed horizontally when it is
// wider than the box.
void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                    Qt::Alignment align = Qt::AlignCenter);
// The same with a drop shadow one pixel down and right, for lettering on coloured plates.
void DrawShadowedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                      const QColor& color, const QColor& shadow,
                      Qt::Alignment align = Qt::AlignCenter);

// A raised (or, with light and dark swapped, sunken) edge of the given width inside the box.
void DrawBevel(QPainter& painter, const QRectF& box, const QColor& light, const QColor& dark,
               qreal width);

// A vertical gradient from top to bottom of the box.
QLinearGradient VerticalGradient(const QRectF& box, const QColor& top, const QColor& bottom);
QLinearGradient VerticalGradient(const QRectF& box, const QGradientStops& stops);

enum class Suit { Hearts, Diamonds, Clubs, Spades };
bool IsRedSuit(Suit suit);
// The suit's symbol filling the box, point down for hearts and up for spades.
QPainterPath SuitPath(Suit suit, const QRectF& box);

}  // namespace qn
