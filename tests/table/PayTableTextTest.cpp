// The pay-table pictures print, in every cell, what the payout pays for that hand and coin count,
// and name every hand whose row they show.

#include "rules/GameVariants.h"
#include "table/GameLayout.h"
#include "table/PayTableText.h"

#include <QSet>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Each cell of each game's pay table is checked against WinAmount itself, so the printed text and
// the payout cannot drift apart. The row index r passed to PayCellText is the position in
// PayRowsOf, so the pictures must list their rows in that same order.
TEST(PayCellText, EveryCellIsTheWinOfItsRowAndCoins)
{
    for (GameType type : AllGameTypes()) {
        // Each row supplies its hand category for WinAmount; the coin loop covers 1 through 5
        // coins, one per column.
        const std::vector<PayRow> rows = PayRowsOf(type);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (int coins = 1; coins <= 5; ++coins)
                EXPECT_EQ(PayCellText(type, r, coins),
                          QString::number(WinAmount(PayTableFor(type), rows[r].category, coins)))
                    << GameTypeId(type).toStdString() << " row " << r << " coins " << coins;
    }
}

// These fixed strings do not depend on WinAmount, so they catch a pay that is wrong in the table
// and in the text alike. Top rows are not linear in coins: jb85 row 0 prints 1000 at four coins
// (250 × 4) but 4000 at five, and jp row 0 gives 400, 1600 and then 4000.
TEST(PayCellText, ShowsThePublishedPays)
{
    struct Case {
        GameType type;
        std::size_t row;
        int coins;
        const char* printed;
    };
    const Case cases[] = {
        {GameTypeWithId(u"jb85"), 0, 4, "1000"}, {GameTypeWithId(u"jb85"), 0, 5, "4000"},
        {GameTypeWithId(u"jb85"), 3, 1, "8"},    {GameTypeWithId(u"jb96"), 3, 5, "45"},
        {GameTypeWithId(u"jb96"), 4, 2, "12"},   {GameTypeWithId(u"dw"), 1, 1, "200"},
        {GameTypeWithId(u"dw"), 9, 5, "5"},         {GameTypeWithId(u"jp"), 0, 1, "400"},
        {GameTypeWithId(u"jp"), 0, 4, "1600"},      {GameTypeWithId(u"jp"), 0, 5, "4000"},
        {GameTypeWithId(u"jp"), 10, 3, "3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PayCellText(c.type, c.row, c.coins), QLatin1String(c.printed))
            << GameTypeId(c.type).toStdString() << " row " << c.row << " coins " << c.coins;
}

// Labels 3000 through 3013 must each give a nonempty name. Inserting all 14 into a set leaves 14
// entries only if no two names repeat. The labels just outside that range give empty text.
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

// A game's pay-table picture and its five coin-column pictures (coinColumnBase + 1 through + 5)
// must each map back to that game. Neither lookup may accept the other's numbers, and
// coinColumnBase + 6 is already past the last column.
TEST(PayTablePictures, BelongToTheirGame)
{
    for (GameType type : AllGameTypes()) {
        const GameLayout& layout = LayoutOf(type);
        EXPECT_EQ(GameOfPayTablePicture(layout.payTablePicture), type);
        EXPECT_FALSE(GameOfCoinColumnPicture(layout.payTablePicture));
        for (int coins = 1; coins <= 5; ++coins) {
            EXPECT_EQ(GameOfCoinColumnPicture(layout.coinColumnBase + coins), type);
            EXPECT_FALSE(GameOfPayTablePicture(layout.coinColumnBase + coins));
        }
        EXPECT_FALSE(GameOfCoinColumnPicture(layout.coinColumnBase + 6));
    }
    // None of these other picture numbers belongs to either lookup.
    for (int other : {2000, 4006, 5007, 3000})
        EXPECT_FALSE(GameOfPayTablePicture(other) || GameOfCoinColumnPicture(other)) << other;
}

}  // namespace
}  // namespace qn::test
