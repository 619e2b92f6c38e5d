#pragma once
// Twips: the window units the dialogs were laid out in and the window placement is stored in.
// 15 twips make a pixel.

#include <QRect>

namespace qn {

inline constexpr int kTwipsPerPixel = 15;

// A rectangle given in twips, in whole pixels (each figure cut down).
constexpr QRect PixelsFromTwips(const QRect& twips)
{
    return {twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel, twips.width() / kTwipsPerPixel,
            twips.height() / kTwipsPerPixel};
}

}  // namespace qn
