// The pay-table pictures print, in every cell, what the payout pays for that hand and coin count,
// and name every hand whose row they show.

#include "resources/PayTableText.h"

#include <QSet>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

TEST(PayCellText, EveryCellIsTheWinOfItsRowAndCoins)
{
    for (GameType type : kAllGameTypes) {
        const std::vector<PayRow> rows = PayRowsOf(type);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (int coins = 1; coins <= 5; ++coins)
                EXPECT_EQ(PayCellText(type, r, coins),
                          QString::number(WinAmount(PayTableFor(type), rows[r].category, coins)))
                    << GameTypeId(type).toStdString() << " row " << r << " coins " << coins;
    }
}

TEST(PayCellText, ShowsThePublishedPays)
{
    struct Case {
        GameType type;
        std::size_t row;
        int coins;
        const char* printed;
    };
    const Case cases[] = {
        {GameType::JacksOrBetter85, 0, 4, "1000"}, {GameType::JacksOrBetter85, 0, 5, "4000"},
        {GameType::JacksOrBetter85, 3, 1, "8"},    {GameType::JacksOrBetter96, 3, 5, "45"},
        {GameType::JacksOrBetter96, 4, 2, "12"},   {GameType::DeucesWild, 1, 1, "200"},
        {GameType::DeucesWild, 9, 5, "5"},         {GameType::JokerPoker, 0, 1, "400"},
        {GameType::JokerPoker, 0, 4, "1600"},      {GameType::JokerPoker, 0, 5, "4000"},
        {GameType::JokerPoker, 10, 3, "3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PayCellText(c.type, c.row, c.coins), QLatin1String(c.printed))
            << GameTypeId(c.type).toStdString() << " row " << c.row << " coins " << c.coins;
}

TEST(HandName, NamesEveryHighlightDifferently)
{
    QSet<QString> names;
    for (int label = 3000; label <= 3013; ++label) {
        const QString name = HandName(label);
        EXPECT_FALSE(name.isEmpty()) << label;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 14);
    EXPECT_EQ(HandName(3013), QStringLiteral("JACKS OR BETTER"));
    EXPECT_TRUE(HandName(2999).isEmpty());
    EXPECT_TRUE(HandName(3014).isEmpty());
}

TEST(PayTablePictures, BelongToTheirGame)
{
    for (GameType type : kAllGameTypes) {
        const GameLayout& layout = LayoutOf(type);
        EXPECT_EQ(GameOfPayTablePicture(layout.payTablePicture), type);
        EXPECT_FALSE(GameOfCoinColumnPicture(layout.payTablePicture));
        for (int coins = 1; coins <= 5; ++coins) {
            EXPECT_EQ(GameOfCoinColumnPicture(layout.coinColumnBase + coins), type);
            EXPECT_FALSE(GameOfPayTablePicture(layout.coinColumnBase + coins));
        }
        EXPECT_FALSE(GameOfCoinColumnPicture(layout.coinColumnBase + 6));
    }
    for (int other : {2000, 4006, 5007, 3000})
        EXPECT_FALSE(GameOfPayTablePicture(other) || GameOfCoinColumnPicture(other)) << other;
}

}  // namespace
}  // namespace qn::test
