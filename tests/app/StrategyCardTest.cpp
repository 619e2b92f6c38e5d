// A strategy card shows for every line a deal that line decides, and its lines' shares of the
// deals and costs add up to the whole: every deal, and the table's loss against perfect play.

#include "app/StrategyCard.h"
#include "app/StrategyTableCache.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

TEST(StrategyCard, EachLineShowsADealItDecidesAndTheLinesAddUpToTheTable)
{
    StrategyTableCache cache(nullptr);  // made inside the first call that asks
    // Two games are each tried at table size 0 and at the standard size.
    for (const char16_t* id : {u"jb96", u"dw"}) {
        const GameType type = GameTypeWithId(id);
        for (int size : {0, kStandardTableSize}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromUtf16(id)).arg(size).toStdString());
            const auto table = cache.Table(type, size);
            ASSERT_TRUE(table);
            const StrategyCard card = MakeStrategyCard(type, size, *table);
            // The card has exactly one row for each line of the strategy table.
            ASSERT_EQ(card.rows.size(), static_cast<std::size_t>(table->lines.size()));
            double shares = 0;
            double costs = 0;
            for (const StrategyCardRow& row : card.rows) {
                ASSERT_TRUE(row.figures.hasExample) << row.number;
                // As a round trip, the row's example deal is looked up again through the cache and
                // must be decided by the same line number with the same held mask, so each example
                // really belongs to its line.
                const auto line = cache.LineFor(type, size, row.figures.example);
                ASSERT_TRUE(line);
                EXPECT_EQ(line->number, row.number) << ExampleText(row.figures).toStdString();
                EXPECT_EQ(line->held, row.figures.held) << ExampleText(row.figures).toStdString();
                EXPECT_GT(row.figures.share, 0);
                shares += row.figures.share;
                costs += row.figures.cost;
            }
            // The shares are fractions of all deals and add up to 1; the costs add up to the
            // card's loss, which must equal the perfect return minus the table's return rate, all
            // to within 1e-12.
            EXPECT_NEAR(shares, 1.0, 1e-12);
            EXPECT_NEAR(costs, card.loss, 1e-12);
            EXPECT_GT(card.loss, 0);
            EXPECT_NEAR(card.perfectReturn - card.returnRate, card.loss, 1e-12);

            // The text names the game and shows each line with its example.
            const QStringList text = StrategyCardText(card);
            // The text lines that contain a row's words are joined and must include that row's
            // example.
            EXPECT_TRUE(text.front().startsWith(GameTitle(type))) << text.front().toStdString();
            for (const StrategyCardRow& row : card.rows)
                EXPECT_TRUE(text.filter(row.words).join(QString()).contains(ExampleText(row.figures))) << row.number;
        }
    }
}

TEST(StrategyCard, TheExampleShowsTheHeldCardsThenTheDiscards)
{
    struct Case {
        FiveCards deal;
        unsigned held;
        const char16_t* text;
    };
    // Hearts 1..13, diamonds 14..26, clubs 27..39, spades 40..52; the ace is 1 in each.
    const Case cases[] = {
        {{11, 1, 13, 28, 12}, 0b10111, u"A\u2665 K\u2665 Q\u2665 J\u2665 (throw 2\u2663)"},
        {{40, 22, 9, 31, 2}, 0, u"(throw A\u2660 9\u2666 9\u2665 5\u2663 2\u2665)"},
        {{10, 23, 36, 49, 1}, 0b11111, u"A\u2665 10\u2665 10\u2666 10\u2663 10\u2660"},
    };
    // held is a bit mask over the five positions: in the first case 0b10111 keeps cards 11, 1, 13
    // and 12 and throws 28, the 2 of clubs. The kept cards are listed from the ace down, followed
    // by the bracketed discards.
    for (const Case& c : cases)
        EXPECT_EQ(ExampleText({0, 0, true, c.deal, c.held}), QString::fromUtf16(c.text));
}

TEST(StrategyCard, SaysWhereTheWordsFallShortOfThePayTable)
{
    const GameType type = GameTypeWithId(u"jb96");
    ShownStrategyTable table;
    table.lines << QStringLiteral("discard everything");
    const QString warning = QStringLiteral("The strategy words cannot express this pay table well: the Expert table loses 1.50 % of a bet.");
    // An empty warning must keep the phrase out of both the text and the HTML, and the given
    // warning must put it into both.
    for (const QString& said : {QString(), warning}) {
        table.warning = said;
        const StrategyCard card = MakeStrategyCard(type, 2, table);
        const bool inText = StrategyCardText(card).join(QLatin1Char('\n')).contains(QStringLiteral("cannot express"));
        const bool inHtml = StrategyCardHtml(card, {}).contains(QStringLiteral("cannot express"));
        EXPECT_EQ(inText, !said.isEmpty());
        EXPECT_EQ(inHtml, !said.isEmpty());
    }
}

}  // namespace
}  // namespace qn::test
