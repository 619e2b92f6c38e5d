#include "resources/PayTableText.h"

namespace qn {

QString HandName(int labelPicture)
{
    switch (labelPicture) {
    case 3000: return QStringLiteral("ROYAL FLUSH");
    case 3001: return QStringLiteral("FOUR DEUCES");
    case 3002: return QStringLiteral("FIVE OF A KIND");
    case 3003: return QStringLiteral("WILD ROYAL FLUSH");
    case 3004: return QStringLiteral("JOKER ROYAL FLUSH");
    case 3005: return QStringLiteral("STRAIGHT FLUSH");
    case 3006: return QStringLiteral("FOUR OF A KIND");
    case 3007: return QStringLiteral("THREE OF A KIND");
    case 3008: return QStringLiteral("FULL HOUSE");
    case 3009: return QStringLiteral("FLUSH");
    case 3010: return QStringLiteral("STRAIGHT");
    case 3011: return QStringLiteral("TWO PAIR");
    case 3012: return QStringLiteral("KINGS OR BETTER");
    case 3013: return QStringLiteral("JACKS OR BETTER");
    default: return {};
    }
}

QString PayCellText(GameType type, std::size_t row, int coins)
{
    const PayRow payRow = PayRowsOf(type).at(row);
    return QString::number(WinAmount(PayTableFor(type), payRow.category, coins));
}

std::optional<GameType> GameOfPayTablePicture(int number)
{
    for (GameType type : kAllGameTypes)
        if (LayoutOf(type).payTablePicture == number)
            return type;
    return std::nullopt;
}

std::optional<GameType> GameOfCoinColumnPicture(int number)
{
    for (GameType type : kAllGameTypes) {
        const int coins = number - LayoutOf(type).coinColumnBase;
        if (coins >= 1 && coins <= 5)
            return type;
    }
    return std::nullopt;
}

}  // namespace qn
