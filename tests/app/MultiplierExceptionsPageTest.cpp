// The Multipliers page lists, under each total the lines can carry, the holds that beat the plain
// strategy there, the largest gains first, a few a total with a count of the rest.

#include "app/MultiplierExceptionsPage.h"
#include "strategy/MultiplierStrategy.h"
#include "strategy/StrategyTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qn::test {
namespace {

TEST(MultiplierExceptionsPage, TenLineBonusPokerDrawsToTheStraightOverLowFivesOnlyAtLowTotals)
{
    SKIP_UNLESS_OPTIMISED();
    const GameType bonus = GameTypeWithId(u"bp85");
    std::optional<MultiplierExceptionsPage> arrived;
    WorkOutMultiplierExceptions(nullptr, {}, bonus, 10, [&](MultiplierExceptionsPage page) { arrived = std::move(page); });
    ASSERT_TRUE(arrived.has_value());
    const MultiplierExceptionsPage& page = *arrived;
    ASSERT_TRUE(page.problem.isEmpty()) << page.problem.toStdString();

    // Each total lists its kinds of exception, the most worth first, and counts the rest; the
    // kinds together hold every deal the engine finds.
    const MultiplierStrategy& strategy = MultiplierStrategy::For(bonus, 10);
    ASSERT_FALSE(page.totals.empty());
    const auto worth = [](const MultiplierExceptionRow& row) { return row.gain * row.deals; };
    for (const MultiplierExceptionTotal& total : page.totals) {
        SCOPED_TRACE(total.total);
        EXPECT_LE(total.rows.size(), static_cast<std::size_t>(kExceptionsShownPerTotal));
        EXPECT_TRUE(total.more == 0 || total.rows.size() == kExceptionsShownPerTotal);
        EXPECT_TRUE(std::ranges::is_sorted(total.rows, std::ranges::greater(), worth));
        if (total.more == 0) {
            int deals = 0;
            for (const MultiplierExceptionRow& row : total.rows)
                deals += row.deals;
            int found = 0;
            for (const MultiplierException& e : strategy.Exceptions(total.total))
                found += e.deals;
            EXPECT_EQ(deals, found);
        }
    }

    // A pair of fives beside an open straight draw: the draw earns a straight's multiplier, worth
    // more than the pair's better pay while the lines carry little, and nothing at 4x a line.
    const QString row = QStringLiteral("  Hold 4 to an open straight, 0 high cards, not low pair (5");
    const QStringList text = MultiplierExceptionsText(page);
    const auto rowsUnder = [&](const QString& heading) {
        QStringList rows;
        for (auto line = std::find(text.begin(), text.end(), heading);
             line != text.end() && ++line != text.end() && line->startsWith(QStringLiteral("  "));)
            rows << *line;
        return rows;
    };
    const QStringList lowest = rowsUnder(QStringLiteral("Total multiplier 10 (1\u00d7 on every line)"));
    ASSERT_FALSE(lowest.isEmpty()) << text.mid(0, 40).join(u'\n').toStdString();
    const auto listed = std::ranges::find_if(lowest, [&](const QString& line) { return line.startsWith(row); });
    ASSERT_NE(listed, lowest.end()) << lowest.join(u'\n').toStdString();
    EXPECT_TRUE(listed->contains(QStringLiteral(" of 2,598,960 deals"))) << listed->toStdString();
    const QStringList atFour = rowsUnder(QStringLiteral("Total multiplier 40 (4\u00d7 on every line)"));
    EXPECT_FALSE(std::ranges::any_of(atFour, [&](const QString& line) { return line.startsWith(row); }))
        << atFour.join(u'\n').toStdString();
}

}  // namespace
}  // namespace qn::test
