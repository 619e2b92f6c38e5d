/*
 * Turns game records into the text their pay-table pictures print, and maps picture numbers back
 * to their game. Each lookup walks AllGameTypes in order and returns the first game whose layout
 * matches, or nothing.
 */
#include "table/PayTableText.h"
#include "table/GameLayout.h"

#include <QStringList>

namespace qn {

QString PayCellText(GameType type, std::size_t row, int coins)
{
    // at() raises on a row past the game's rows; the cell is the win for that row's category at
    // the given coins.
    const PayRow payRow = PayRowsOf(type).at(row);
    return QString::number(WinAmount(PayTableFor(type), payRow.category, coins));
}

std::optional<GameType> GameOfPayTablePicture(int number)
{
    for (GameType type : AllGameTypes())
        if (LayoutOf(type).payTablePicture == number)
            return type;
    return std::nullopt;
}

std::optional<GameType> GameOfCoinColumnPicture(int number)
{
    for (GameType type : AllGameTypes()) {
        const int coins = number - LayoutOf(type).coinColumnBase;
        if (coins >= 1 && coins <= 5)
            return type;
    }
    return std::nullopt;
}

std::optional<PaintedBanner> PaintedBannerOf(int number)
{
    for (GameType type : AllGameTypes()) {
        const GameLayout& layout = LayoutOf(type);
        if (!type->bannerText || (number != layout.labelLeftPicture && number != layout.labelRightPicture))
            continue;
        const QString text = QString::fromUtf8(type->bannerText);
        // A game with no right banner shows its whole text across under the table.
        if (layout.labelRightPicture == 0)
            return PaintedBanner{text, false};
        // Down the sides: the first half of the words on the left, the rest on the right.
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The left side takes the larger half: five words give three on the left and two on the
        // right.
        const auto leftCount = (words.size() + 1) / 2;
        const bool left = number == layout.labelLeftPicture;
        return PaintedBanner{(left ? words.mid(0, leftCount) : words.mid(leftCount)).join(QLatin1Char(' ')), true};
    }
    return std::nullopt;
}

}  // namespace qn
