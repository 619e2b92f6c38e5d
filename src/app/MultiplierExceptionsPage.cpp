/*
 * Builds the page of multiplier exceptions: deals where another hold beats the plain strategy's
 * hold once the lines' multipliers add up to some total. MakeMultiplierExceptions goes through
 * each total the lines can reach, groups that total's exceptions by their pair of named holds, and
 * ranks the groups by total gain. WorkOutMultiplierExceptions runs that work off the window's
 * thread and passes the finished page to a callback. The text and HTML functions then render the
 * same page.
 */
#include "app/MultiplierExceptionsPage.h"

#include "app/StrategyCard.h"
#include "ports/BackgroundWork.h"
#include "rules/Multipliers.h"
#include "rules/TextNumbers.h"
#include "strategy/HoldPatterns.h"
#include "strategy/HoldValues.h"
#include "strategy/MultiplierStrategy.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <set>

namespace qn {
namespace {

// Multipliers are offered on games of one 52-card deck only.
constexpr int64_t kEveryDeal = 2'598'960;
// The hold mask that keeps all five positions; used to show the whole deal.
constexpr unsigned kAllCards = 0b11111;

// The totals `lines` lines can carry between them, each line one of `values`.
std::set<int> ReachableTotals(const std::vector<int>& values, int lines)
{
    // Starts from the empty sum, so zero lines give {0}. Values {1, 2} over two lines give {1, 2},
    // then {2, 3, 4}.
    std::set<int> totals{0};
    for (int line = 0; line < lines; ++line) {
        std::set<int> next;
        for (const int sum : totals)
            for (const int value : values)
                next.insert(sum + value);
        totals = std::move(next);
    }
    return totals;
}

QString HeldCards(const FiveCards& deal, unsigned held)
{
    // An empty hold reads "no card", since CardsText of mask 0 has no cards.
    return held == 0 ? QStringLiteral("no card") : CardsText(deal, held);
}

// The hold's name, or its cards in the example where it has none.
QString HoldName(const QString& words, const FiveCards& deal, unsigned held)
{
    return words.isEmpty() ? HeldCards(deal, held) : words;
}

QString GainText(double gain)
{
    return QStringLiteral("+%1").arg(QString::number(gain, 'f', 3));
}

QString DealsText(int deals)
{
    // Deals out of every possible five-card deal (52 choose 5), e.g. "10,133 of 2,598,960".
    return QStringLiteral("%1 of %2").arg(FormatThousands(deals), FormatThousands(kEveryDeal));
}

QString HtmlCards(const FiveCards& deal, unsigned mask)
{
    QStringList cards;
    // CardsText's space-separated names are split apart so each card can be wrapped and coloured
    // on its own.
    for (const QString& name : CardsText(deal, mask).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Hearts and diamonds in red, as on the table.
        const bool red = name.contains(QChar(0x2665)) || name.contains(QChar(0x2666));
        cards << QStringLiteral("<span style=\"color:%1\">%2</span>")
                     .arg(red ? QStringLiteral("#c00000") : QStringLiteral("#000000"), name.toHtmlEscaped());
    }
    return cards.join(QLatin1Char(' '));
}

}  // namespace

MultiplierExceptionsPage MakeMultiplierExceptions(const MultiplierStrategy& strategy, int shownPerTotal)
{
    const GameType type = strategy.type();
    MultiplierExceptionsPage page;
    page.game = GameTitle(type);
    page.lines = strategy.lines();
    // Pattern names come from the pays at kMultiplierPayCoins of the game's pay table.
    const PatternRules rules(type, WinsFor(type, kMultiplierPayCoins, PayTableFor(type)));
    const auto wordsOf = [&](const FiveCards& deal, unsigned held) {
        const HoldPattern pattern = PatternOf(rules, deal, held, PatternLevel::Standard);
        // A hold with no recognised pattern gets empty words, and the caller shows its cards
        // instead.
        return pattern.kind() == HoldKind::None ? QString() : PatternText(rules, pattern);
    };
    struct Kind {
        MultiplierExceptionRow row;
        double exampleGain = 0;
        double gainTimesDeals = 0;
    };
    const std::vector<int>& values = strategy.multiplierValues();
    for (const int total : ReachableTotals(values, strategy.lines())) {
        // One kind per pair of named holds; a deal whose hold has no name is a kind of its own.
        std::map<std::pair<QString, QString>, Kind> kinds;
        for (const MultiplierException& e : strategy.Exceptions(total)) {
            const QString plainWords = wordsOf(e.cards, e.plainHeld);
            const QString betterWords = wordsOf(e.cards, e.bestHeld);
            // When either hold lacks a name, the whole deal goes into the key, so each such deal
            // forms a separate kind and is not merged with unrelated deals.
            const QString itself = plainWords.isEmpty() || betterWords.isEmpty() ? CardsText(e.cards, kAllCards) : QString();
            Kind& kind = kinds[{plainWords + QLatin1Char('|') + itself, betterWords}];
            // The first exception of a kind sets the example. After that, the example is replaced
            // only by one with a strictly larger gain.
            if (kind.row.deals == 0 || e.gain > kind.exampleGain) {
                kind.row.deal = e.cards;
                kind.row.plainHeld = e.plainHeld;
                kind.row.betterHeld = e.bestHeld;
                kind.exampleGain = e.gain;
            }
            kind.row.plainWords = plainWords;
            kind.row.betterWords = betterWords;
            // Deals and gain × deals add up across the kind, so row.gain below is the average
            // weighted by deals.
            kind.row.deals += e.deals;
            kind.gainTimesDeals += e.gain * e.deals;
        }
        // Totals with no exceptions get no group on the page.
        if (kinds.empty())
            continue;
        std::vector<Kind> sorted;
        for (auto& [key, kind] : kinds) {
            kind.row.gain = kind.gainTimesDeals / kind.row.deals;
            sorted.push_back(std::move(kind));
        }
        // Kinds are ranked by total gain over all their deals, not by average gain. The sort is
        // stable, so equal totals keep the map's key order.
        std::ranges::stable_sort(sorted, std::ranges::greater(), &Kind::gainTimesDeals);
        MultiplierExceptionTotal group;
        group.total = total;
        group.even = total % page.lines == 0 && std::ranges::find(values, total / page.lines) != values.end();
        // A negative shownPerTotal shows no rows. Every kind left out is counted in group.more.
        const std::size_t shown = std::min(sorted.size(), static_cast<std::size_t>(std::max(0, shownPerTotal)));
        for (std::size_t i = 0; i < shown; ++i)
            group.rows.push_back(sorted[i].row);
        group.more = static_cast<int>(sorted.size() - shown);
        page.totals.push_back(std::move(group));
    }
    return page;
}

void WorkOutMultiplierExceptions(BackgroundWork* background, std::stop_token stop, GameType type, int lines,
                                 std::function<void(MultiplierExceptionsPage)> arrived)
{
    // page and started are shared between the work and done lambdas, so the result outlives this
    // call and done can see whether the work began.
    auto page = std::make_shared<MultiplierExceptionsPage>();
    auto started = std::make_shared<bool>(false);
    auto work = [page, started, type, lines](const std::stop_token& stopped) {
        // A stop requested before the work starts leaves started false, and done then never calls
        // arrived.
        if (stopped.stop_requested())
            return;
        *started = true;
        try {
            *page = MakeMultiplierExceptions(MultiplierStrategy::For(type, lines));
        } catch (const std::exception& error) {
            page->game = GameTitle(type);
            page->lines = lines;
            page->problem = QStringLiteral("The multipliers of %1 on %2 lines could not be worked out: %3")
                                .arg(GameTitle(type))
                                .arg(lines)
                                .arg(QString::fromLocal8Bit(error.what()));
        }
    };
    auto done = [page, started, arrived = std::move(arrived)] {
        if (*started)
            arrived(std::move(*page));
    };
    // Without a background runner, the work and the callback both run at once on the caller's
    // thread.
    if (!background) {
        work(stop);
        done();
        return;
    }
    background->RunLong(std::move(stop), std::move(work), std::move(done));
}

QString TotalHeading(const MultiplierExceptionTotal& total, int lines)
{
    QString heading = QStringLiteral("Total multiplier %1").arg(total.total);
    if (total.even)
        heading += QStringLiteral(" (%1\u00d7 on every line)").arg(total.total / lines);
    return heading;
}

QStringList MultiplierExceptionsText(const MultiplierExceptionsPage& page)
{
    QStringList text{QStringLiteral("%1, %2 lines of ten coins: holds that beat the plain strategy under multipliers")
                         .arg(page.game)
                         .arg(page.lines)};
    // The first line is always the heading, followed by the problem alone, the all-best sentence
    // alone, or the groups.
    if (!page.problem.isEmpty())
        return text << page.problem;
    if (page.totals.empty())
        return text << QStringLiteral("At every total the plain strategy's holds are the best.");
    for (const MultiplierExceptionTotal& total : page.totals) {
        // An empty line separates the groups.
        text << QString() << TotalHeading(total, page.lines);
        for (const MultiplierExceptionRow& row : total.rows)
            text << QStringLiteral("  Hold %1, not %2 (%3: hold %4, not %5); %6 credits a round; %7 deals")
                        .arg(HoldName(row.betterWords, row.deal, row.betterHeld),
                             HoldName(row.plainWords, row.deal, row.plainHeld), CardsText(row.deal, kAllCards),
                             HeldCards(row.deal, row.betterHeld), HeldCards(row.deal, row.plainHeld),
                             GainText(row.gain), DealsText(row.deals));
        if (total.more > 0)
            text << QStringLiteral("  and %1 more").arg(total.more);
    }
    return text;
}

QString MultiplierExceptionsHtml(const MultiplierExceptionsPage& page, double pointSize)
{
    QString html = QStringLiteral("<html><body style=\"font-size:%1pt\"><p><b>%2, %3 lines of ten coins</b><br>"
                                  "Where the lines' multipliers add up to a total below, these deals are "
                                  "played better with another hold than the plain strategy's. A gain is in "
                                  "credits a round when such a deal comes, all lines together.</p>")
                       .arg(QString::number(pointSize, 'f', 1), page.game.toHtmlEscaped())
                       .arg(page.lines);
    // The example's hold line uses 90 % of the page's size: 10.0 pt gives "9.0".
    const QString small = QString::number(pointSize * 0.9, 'f', 1);
    if (!page.problem.isEmpty())
        return html + QStringLiteral("<p>%1</p></body></html>").arg(page.problem.toHtmlEscaped());
    if (page.totals.empty())
        return html + QStringLiteral("<p>At every total the plain strategy's holds are the best.</p></body></html>");
    for (const MultiplierExceptionTotal& total : page.totals) {
        html += QStringLiteral("<h3>%1</h3><table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">"
                               "<tr><th align=\"left\">Better hold</th><th align=\"left\">Plain hold</th>"
                               "<th align=\"left\">For example</th><th align=\"right\">Gain</th>"
                               "<th align=\"right\">Deals</th></tr>")
                    .arg(TotalHeading(total, page.lines).toHtmlEscaped());
        for (std::size_t i = 0; i < total.rows.size(); ++i) {
            const MultiplierExceptionRow& row = total.rows[i];
            // A named hold shows its escaped words; otherwise it shows its cards in colour, or "no
            // card" when nothing is held.
            const auto name = [&](const QString& words, unsigned held) {
                return words.isEmpty() ? (held == 0 ? HeldCards(row.deal, held).toHtmlEscaped() : HtmlCards(row.deal, held))
                                       : words.toHtmlEscaped();
            };
            // The example: the deal, then what each hold keeps of it.
            const QString example = QStringLiteral("%1<br><span style=\"font-size:%2pt\">hold <b>%3</b>, not %4</span>")
                                        .arg(HtmlCards(row.deal, kAllCards), small,
                                             row.betterHeld == 0 ? HeldCards(row.deal, 0) : HtmlCards(row.deal, row.betterHeld),
                                             row.plainHeld == 0 ? HeldCards(row.deal, 0) : HtmlCards(row.deal, row.plainHeld));
            // Every other row, starting with the first, gets a grey background so the rows are
            // easier to follow.
            html += QStringLiteral("<tr%1><td valign=\"top\"><b>%2</b></td><td valign=\"top\">%3</td><td valign=\"top\">%4</td>"
                                   "<td align=\"right\" valign=\"top\">&nbsp;&nbsp;%5</td>"
                                   "<td align=\"right\" valign=\"top\">&nbsp;&nbsp;%6</td></tr>")
                        .arg(i % 2 == 0 ? QStringLiteral(" bgcolor=\"#eeeeee\"") : QString(),
                             name(row.betterWords, row.betterHeld), name(row.plainWords, row.plainHeld), example,
                             GainText(row.gain), DealsText(row.deals));
        }
        html += QStringLiteral("</table>");
        // The HTML notes the hidden kinds after the table, as the plain text does.
        if (total.more > 0)
            html += QStringLiteral("<p>and %1 more at this total</p>").arg(total.more);
    }
    return html + QStringLiteral("</body></html>");
}

}  // namespace qn
