#pragma once
// Every picture of the table, painted by the program at its catalogue size and at the screen's
// device-pixel ratio (painted at the ratio, never scaled up from a small bitmap).

#include <QImage>

namespace qn {

// The catalogue picture `number` (see PictureCatalogue.h): an image of PictureSize x ratio pixels
// (rounded up) carrying that device-pixel ratio; a null image for a number that is no picture.
QImage RenderPicture(int number, qreal devicePixelRatio = 1.0);

// The same picture painted to fill exactly `pixels` device pixels (a zoomed table paints each
// picture at the size it takes on screen); a null image for no picture or an empty size.
QImage RenderPictureInPixels(int number, QSize pixels);
QImage RenderTableBackgroundInPixels(QSize pixels);
QImage RenderGameOverInPixels(QSize pixels);
// A deck picture (back, card, Joker, wild deuce) as the grid of small hands shows it, in `pixels`.
QImage RenderSmallCardInPixels(int number, QSize pixels);

// The window-design pictures: the 541 x 421 table, the 161 x 40 Game Over sign, the 382 x 191
// splash artwork, and the program icon at `pixelSize` pixels square.
QImage RenderTableBackground(qreal devicePixelRatio = 1.0);
QImage RenderGameOver(qreal devicePixelRatio = 1.0);
QImage RenderSplash(qreal devicePixelRatio = 1.0);
QImage RenderIcon(int pixelSize);

}  // namespace qn
