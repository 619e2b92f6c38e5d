/*
 * Turns a shown strategy table into a StrategyCard and renders it two ways: aligned plain-text
 * lines for the clipboard and a file, and HTML in one or two columns for the dialog and printing.
 * Both renderings list a line's cards through ReadingOrder, its share of deals through ShareText
 * and its cost through CostText, so the text and HTML versions show the same figures. PaperLayouts
 * supplies the HTML layouts a printer tries in turn.
 */
#include "app/StrategyCard.h"

#include "rules/Cards.h"
#include "strategy/HoldPatterns.h"

#include <algorithm>
#include <numeric>

namespace qn {
namespace {

// fraction is a share of 1: 0.99544 with 4 decimals reads "99.5440 %".
QString Percent(double fraction, int decimals)
{
    return QString::number(100 * fraction, 'f', decimals) + QStringLiteral(" %");
}

// How often a line decides: small shares keep two significant places ("0.0015 %").
QString ShareText(double share)
{
    // Zero or negative shares print as "0 %"; the "< 0.0001 %" floor is kept for shares that are
    // positive but tiny.
    if (share <= 0)
        return QStringLiteral("0 %");
    const double percent = 100 * share;
    // Decimals grow as the percent shrinks, so about two significant digits remain: a share of
    // 0.000015 is 0.0015 %, below 0.01, so 4 decimals give "0.0015 %"; 0.25 is 25 %, at or above
    // 1, so one decimal gives "25.0 %".
    const int decimals = percent >= 1 ? 1 : percent >= 0.1 ? 2 : percent >= 0.01 ? 3 : 4;
    // Below 0.0001 % even four decimals could show only zeros, so such shares get the floor text
    // instead.
    return percent < 0.0001 ? QStringLiteral("< 0.0001 %") : QString::number(percent, 'f', decimals) + QStringLiteral(" %");
}

// What a line loses, to the precision of the table's own loss.
QString CostText(double cost)
{
    // Costs up to 5e-7 (0.00005 %, half the last digit shown at four decimals) print as a bare "0"
    // instead of a percent.
    return cost <= 5e-7 ? QStringLiteral("0") : Percent(cost, 4);
}

// The example's positions as a player reads a hand: highest first (the ace high, the Joker first).
std::array<std::size_t, std::tuple_size_v<FiveCards>> ReadingOrder(const FiveCards& cards)
{
    std::array<std::size_t, std::tuple_size_v<FiveCards>> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The Joker is given 15 so it sorts ahead of the ranked cards.
    const auto rankOf = [&](std::size_t i) { return cards[i] == kJoker ? 15 : PatternRank(cards[i]); };
    // stable_sort keeps cards of equal rank, such as a pair, in their dealt order, so the same
    // deal always reads the same way.
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return rankOf(a) > rankOf(b); });
    return order;
}

// Collects the names of the example's cards whose held bit matches held, in reading order;
// ExampleText calls it once for the held cards and once for the discards.
QStringList CardNames(const ShownLineFigures& f, bool held)
{
    QStringList names;
    for (const std::size_t i : ReadingOrder(f.example))
        if (((f.held >> i) & 1u) == (held ? 1u : 0u))
            names << ShownCardName(f.example[i]);
    return names;
}

bool IsRed(int16_t code)
{
    // Codes run from 1 in groups of 13; the first two groups count as red: code 14 gives (14-1)/13
    // = 1, red, while code 27 gives 26/13 = 2, black.
    return code != kJoker && (code - 1) / 13 < 2;  // hearts and diamonds
}

QString HtmlCard(int16_t code)
{
    return QStringLiteral("<span style=\"color:%1\">%2</span>")
        .arg(IsRed(code) ? QStringLiteral("#c00000") : QStringLiteral("#000000"), ShownCardName(code).toHtmlEscaped());
}

// Same order as ExampleText, but only the held cards are coloured and bold; the discards are plain
// escaped names inside a grey span.
QString HtmlExample(const ShownLineFigures& f)
{
    if (!f.hasExample)
        return {};
    QStringList held;
    QStringList thrown;
    for (const std::size_t i : ReadingOrder(f.example)) {
        if ((f.held >> i) & 1u)
            held << HtmlCard(f.example[i]);
        else
            thrown << ShownCardName(f.example[i]).toHtmlEscaped();
    }
    // The space before the discards is added only when held cards precede them, so an example that
    // throws everything starts with "(throw".
    QString html = held.isEmpty() ? QString() : QStringLiteral("<b>%1</b>").arg(held.join(QLatin1Char(' ')));
    if (!thrown.isEmpty())
        html += QStringLiteral("%1<span style=\"color:#707070\">(throw %2)</span>")
                    .arg(held.isEmpty() ? QString() : QStringLiteral(" "), thrown.join(QLatin1Char(' ')));
    return html;
}

QString HtmlLines(const StrategyCard& card, std::size_t first, std::size_t end, double pointSize)
{
    // The example sits under the line's words at nine tenths of the body size: at 10 pt, "9.0".
    const QString small = QString::number(pointSize * 0.9, 'f', 1);
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">"
                                  "<tr><th align=\"right\">#</th><th align=\"left\">Hold (an example deal)</th>"
                                  "<th align=\"right\">Deals</th><th align=\"right\">Cost</th></tr>");
    // Striping uses the row's index in the whole card, not in this column, so the second column of
    // a two-column layout continues the pattern of the first.
    for (std::size_t i = first; i < end; ++i) {
        const StrategyCardRow& row = card.rows[i];
        // The multi-argument arg fills %3 to %7 in one pass, so a percent sign inside the words or
        // figures is not taken for a later marker.
        html += QStringLiteral("<tr%1><td align=\"right\" valign=\"top\">%2</td><td valign=\"top\">%3<br>"
                               "<span style=\"font-size:%4pt\">%5</span></td>"
                               "<td align=\"right\" valign=\"top\">&nbsp;&nbsp;%6</td><td align=\"right\" valign=\"top\">&nbsp;&nbsp;%7</td></tr>")
                    .arg(i % 2 == 0 ? QStringLiteral(" bgcolor=\"#eeeeee\"") : QString())
                    .arg(row.number)
                    .arg(row.words.toHtmlEscaped(), small, HtmlExample(row.figures), ShareText(row.figures.share),
                         CostText(row.figures.cost));
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

StrategyCard MakeStrategyCard(GameType type, int size, const ShownStrategyTable& table)
{
    StrategyCard card;
    card.game = GameTitle(type);
    // size indexes kTableSizeNames directly, so it must be a valid index there.
    card.size = QLatin1String(kTableSizeNames[static_cast<std::size_t>(size)]);
    card.perfectReturn = table.perfectReturn;
    card.returnRate = table.returnRate;
    card.loss = table.loss;
    card.warning = table.warning;
    // Lines are numbered from 1. A line with no entry in figures keeps default figures, so a
    // figures list shorter than the lines is accepted.
    for (qsizetype i = 0; i < table.lines.size(); ++i) {
        StrategyCardRow row{static_cast<int>(i) + 1, table.lines.at(i), {}};
        if (static_cast<std::size_t>(i) < table.figures.size())
            row.figures = table.figures[static_cast<std::size_t>(i)];
        card.rows.push_back(row);
    }
    return card;
}

QString StrategyCardTitle(const StrategyCard& card)
{
    return QStringLiteral("%1 - %2 strategy table").arg(card.game, card.size);
}

QString CardsText(const FiveCards& cards, unsigned mask)
{
    QStringList names;
    for (const std::size_t i : ReadingOrder(cards))
        if ((mask >> i) & 1u)
            names << ShownCardName(cards[i]);
    return names.join(QLatin1Char(' '));
}

QString ExampleText(const ShownLineFigures& figures)
{
    if (!figures.hasExample)
        return {};
    const QStringList held = CardNames(figures, true);
    const QStringList thrown = CardNames(figures, false);
    QString text = held.join(QLatin1Char(' '));
    if (!thrown.isEmpty())
        text += (held.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("(throw %1)").arg(thrown.join(QLatin1Char(' ')));
    return text;
}

QStringList StrategyCardText(const StrategyCard& card)
{
    // Four lines lead: the title, the return figures, the reading rule and a blank line; a warning
    // is inserted at index 2, between the return figures and the reading rule.
    QStringList lines{StrategyCardTitle(card) + QStringLiteral(", five coins"),
                      QStringLiteral("Return %1, perfect play %2, loss against perfect play %3")
                          .arg(Percent(card.returnRate, 4), Percent(card.perfectReturn, 4), Percent(card.loss, 4)),
                      QStringLiteral("Hold the cards of the first line the deal matches."), QString()};
    if (!card.warning.isEmpty())
        lines.insert(2, card.warning);
    // The number column is as wide as the largest number's digits (12 rows give 2). The words and
    // example columns start at the widths of their headings, "Hold" 4 and "Example" 7, and grow to
    // the longest entry.
    const int numberWidth = static_cast<int>(QString::number(card.rows.size()).size());
    int wordsWidth = 4;
    int exampleWidth = 7;
    for (const StrategyCardRow& row : card.rows) {
        wordsWidth = std::max(wordsWidth, static_cast<int>(row.words.size()));
        exampleWidth = std::max(exampleWidth, static_cast<int>(ExampleText(row.figures).size()));
    }
    const auto columns = [&](const QString& number, const QString& words, const QString& example, const QString& share,
                             const QString& cost) {
        // Negative widths pad on the right, so words and example are left-aligned, while share and
        // cost are right-aligned in 10 and 9 characters; trimmed removes padding at both ends of
        // the line.
        return QStringLiteral("%1  %2  %3  %4  %5")
            .arg(number, numberWidth)
            .arg(words, -wordsWidth)
            .arg(example, -exampleWidth)
            .arg(share, 10)
            .arg(cost, 9)
            .trimmed();
    };
    lines << columns(QStringLiteral("#"), QStringLiteral("Hold"), QStringLiteral("Example"), QStringLiteral("Deals"),
                           QStringLiteral("Cost"));
    for (const StrategyCardRow& row : card.rows)
        lines << columns(QString::number(row.number), row.words, ExampleText(row.figures), ShareText(row.figures.share),
                         CostText(row.figures.cost));
    lines << QString()
          << QStringLiteral("Deals: how often the line is the first the deal matches. Cost: what the line loses "
                            "against perfect play, in percent of the bet.");
    return lines;
}

QString StrategyCardHtml(const StrategyCard& card, CardLayout layout)
{
    // The heading is 1.4 times the body size: at 10 pt, 14.0 pt.
    const QString body = QString::number(layout.pointSize, 'f', 1);
    const QString large = QString::number(layout.pointSize * 1.4, 'f', 1);
    QString html = QStringLiteral("<html><body style=\"font-size:%1pt\">").arg(body);
    html += QStringLiteral("<p style=\"font-size:%1pt\"><b>%2</b> \u2014 %3 strategy table</p>")
                .arg(large, card.game.toHtmlEscaped(), card.size.toHtmlEscaped());
    html += QStringLiteral("<p>Return <b>%1</b> \u2014 loss against perfect play <b>%2</b> (perfect play %3), five coins a hand.<br>"
                           "Hold the cards of the first line the deal matches. Each line shows an example deal: "
                           "the cards it holds in bold, then the ones it throws. "
                           "Deals: how often the line decides a deal. Cost: what it loses against perfect play, in percent of the bet.</p>")
                .arg(Percent(card.returnRate, 4), Percent(card.loss, 4), Percent(card.perfectReturn, 4));
    if (!card.warning.isEmpty())
        html += QStringLiteral("<p style=\"color:#b00000\"><b>%1</b></p>").arg(card.warning.toHtmlEscaped());
    const std::size_t count = card.rows.size();
    // Zero or fewer columns are treated as one.
    if (layout.columns <= 1) {
        html += HtmlLines(card, 0, count, layout.pointSize);
    } else {
        // The left column takes the extra row when the count is odd: 7 rows split 4 and 3.
        const std::size_t half = (count + 1) / 2;
        html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                               "<td width=\"50%\" valign=\"top\" style=\"padding-right:6px\">%1</td>"
                               "<td width=\"50%\" valign=\"top\" style=\"padding-left:6px\">%2</td></tr></table>")
                    .arg(HtmlLines(card, 0, half, layout.pointSize), HtmlLines(card, half, count, layout.pointSize));
    }
    return html + QStringLiteral("</body></html>");
}

std::vector<CardLayout> PaperLayouts()
{
    // Each pair is {columns, pointSize}; the list ends with one column at 8 pt, the fallback when
    // nothing before it fits a page.
    return {{1, 10}, {2, 10}, {2, 9}, {2, 8}, {2, 7}, {1, 8}};
}

}  // namespace qn
