#include "table/PayTableText.h"
#include "table/GameLayout.h"

namespace qn {

QString PayCellText(GameType type, std::size_t row, int coins)
{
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

}  // namespace qn
