#pragma once
// The small dialogs were laid out in twips; 15 twips make a pixel.

#include <QRect>

namespace qn {

inline constexpr int kDialogTwipsPerPixel = 15;

constexpr QRect PixelsFromTwips(const QRect& twips)
{
    return {twips.x() / kDialogTwipsPerPixel, twips.y() / kDialogTwipsPerPixel,
            twips.width() / kDialogTwipsPerPixel, twips.height() / kDialogTwipsPerPixel};
}

}  // namespace qn
