/*
 * Gives the size of every numbered table picture, or nothing for a number that is none, and lists
 * them all. Game pictures are looked up first through each record's layout, then the fixed ranges
 * of decks, digits, highlights, buttons and panels.
 */
#include "table/PictureCatalogue.h"

#include "rules/GameRecords.h"
#include "rules/GameVariants.h"

#include <algorithm>

namespace qn {
namespace {

bool IsDeckPicture(int n)
{
    return (n >= 100 && n <= 153) || (n >= 200 && n <= 253);
}

bool IsWildDeucePicture(int n)
{
    // Only these eight numbers count; other numbers in the 300s and 400s are no picture.
    for (int base : {300, 400})
        for (int deuce : {2, 15, 28, 41})
            if (n == base + deuce)
                return true;
    return false;
}

// Each game's pay table, its five coin columns and its banners, as its record lays them out.
std::optional<QSize> PayTablePictureSize(int n)
{
    for (const GameVariant& game : AllGameVariants()) {
        const GameLayout& layout = game.layout;
        // The pay table picture stands four pixels higher than its coin columns.
        if (n == layout.payTablePicture)
            return QSize(431, layout.coinColumnHeight + 4);
        if (n > layout.coinColumnBase && n <= layout.coinColumnBase + 5)
            return QSize(57, layout.coinColumnHeight);
        // Label pictures follow the pay table, one per row, only for games whose pay table number
        // lies at or above the painted base; numbers past the row count are no picture.
        if (n >= layout.payTablePicture + kPaintedLabelOffset && n < layout.payTablePicture + kPicturesPerGame &&
            layout.payTablePicture >= kPaintedPictureBase) {
            const int rowCount = static_cast<int>(game.rows.size());
            if (n - layout.payTablePicture - kPaintedLabelOffset < rowCount)
                return QSize(136, RowPitch(rowCount) - 1);
        }
        if (n == layout.labelLeftPicture)
            return QSize(layout.labelLeftBox.width, layout.labelLeftBox.height);
        if (layout.labelRightPicture != 0 && n == layout.labelRightPicture)
            return QSize(layout.labelRightBox.width, layout.labelRightBox.height);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QSize> PictureSize(int n)
{
    if (const std::optional<QSize> size = PayTablePictureSize(n))
        return size;
    if (IsDeckPicture(n) || IsWildDeucePicture(n))
        return QSize(83, 116);
    if (n >= 1000 && n <= 1009)
        return QSize(14, 15);
    if (n >= 3000 && n <= 3013)
        return QSize(136, n == 3000 ? 12 : 13);
    if (n >= 6001 && n <= 6015)
        return QSize(68, 30);
    if (n >= 6101 && n <= 6104)
        return QSize(55, 20);
    switch (n) {
    case 2001: return QSize(304, 129);
    case 2002: return QSize(240, 38);
    case 6016: return QSize(29, 33);
    case 6017: return QSize(29, 32);
    default: return std::nullopt;
    }
}

QList<int> AllPictureNumbers()
{
    // 6104 is the highest fixed number; a game's pictures may reach further.
    int last = 6104;
    for (const GameVariant& game : AllGameVariants())
        last = std::max({last, game.layout.payTablePicture + kPicturesPerGame, game.layout.coinColumnBase + 5,
                         game.layout.labelLeftPicture, game.layout.labelRightPicture});
    QList<int> numbers;
    // Each number from 100 up is tried in turn, so the list comes out ascending.
    for (int n = 100; n <= last; ++n)
        if (PictureSize(n))
            numbers.append(n);
    return numbers;
}

}  // namespace qn
