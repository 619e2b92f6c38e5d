/*
 * Turns a HandAnalysis and a ComparedGame into the window's text. RowText makes one ranked row
 * with its spoken phrase, EndingRows gives the draws by final hand, ComparedValue and
 * ComparedVerdict set the second game beside them, and CopyText builds the clipboard text. Figures
 * use six decimals and chances four decimals plus " %". Every function reads the ranking made by
 * AnalyseHand and does not change it.
 */
#include "app/HandAnalysisText.h"

#include "play/Announcements.h"
#include "rules/Cards.h"
#include "rules/TextNumbers.h"
#include "strategy/HoldLineText.h"

namespace qn {
namespace {

QString Figure(double value)
{
    return QString::number(value, 'f', 6);
}

QString Chance(double share)
{
    // A share of 0.375085 becomes "37.5085 %".
    return QString::number(100.0 * share, 'f', 4) + QStringLiteral(" %");
}

// A signed difference with a real minus sign, so it reads as one.
QString Difference(double value)
{
    const QString text = Figure(value);
    // "-0.045020" becomes "−0.045020" with U+2212. Positive text and zero are left as they are.
    return text.startsWith(QLatin1Char('-')) ? QStringLiteral("\u2212") + text.mid(1) : text;
}

// Cards in deal order, Jokers included as dealt. Unlike the analysis's KeptCards, nothing is
// sorted or merged.
QStringList KeptCards(const FiveCards& deal, unsigned held, QString (*name)(int))
{
    QStringList cards;
    for (std::size_t i = 0; i < deal.size(); ++i)
        if ((held >> i) & 1u)
            cards << name(deal[i]);
    return cards;
}

}  // namespace

QString HoldSymbols(const FiveCards& deal, unsigned held)
{
    const QStringList cards = KeptCards(deal, held, ShownCardName);
    return cards.isEmpty() ? QStringLiteral("Draw all five") : cards.join(QLatin1Char(' '));
}

QString SpokenHold(const FiveCards& deal, unsigned held)
{
    const QStringList cards = KeptCards(deal, held, SpokenCardName);
    return cards.isEmpty() ? QStringLiteral("Draw all five") : QStringLiteral("Hold ") + cards.join(QStringLiteral(", "));
}

HoldRowText RowText(const HandAnalysis& analysis, int index)
{
    const AnalysedHold& hold = analysis.holds.at(static_cast<std::size_t>(index));
    const double credits = hold.value.ExpectedWin();
    // The best is the first ranked hold, so fromBest is zero or negative.
    const double fromBest = credits - analysis.Best().value.ExpectedWin();
    const int place = PlaceOf(analysis, index);
    const bool tied = IsTied(analysis, index);
    HoldRowText row;
    // A hold in a tie shows its shared place with "=", e.g. "2=".
    row.place = QString::number(place) + (tied ? QStringLiteral("=") : QString());
    row.hold = HoldSymbols(analysis.deal, hold.value.held);
    row.credits = Figure(credits);
    row.perCoin = Figure(credits / analysis.coins);
    row.fromBest = Difference(fromBest);
    row.deviation = Figure(hold.detail.WinDeviation());
    row.winChance = Chance(hold.detail.WinChance());
    // The spoken text states the gap as a positive amount: a fromBest of −0.045020 is read as
    // "0.045020 less than the best".
    const QString where = place == 1 ? (tied ? QStringLiteral("best, tied") : QStringLiteral("best"))
                                     : QStringLiteral("%1 less than the best%2")
                                           .arg(Figure(-fromBest), tied ? QStringLiteral(", tied") : QString());
    row.spoken = QStringLiteral("%1: %2 credits, %3 per coin, %4")
                     .arg(SpokenHold(analysis.deal, hold.value.held), row.credits, row.perCoin, where);
    return row;
}

std::vector<EndingRow> EndingRows(const HandAnalysis& analysis, int index)
{
    const HoldDetail& detail = analysis.holds.at(static_cast<std::size_t>(index)).detail;
    // rowDraws[0] counts the draws that pay nothing, and rowDraws[r] matches pay row r − 1. The
    // list therefore starts at index 1 and adds "Nothing" last.
    const std::vector<PayRow> rows = PayRowsOf(analysis.type);
    const double draws = static_cast<double>(detail.Draws());
    std::vector<EndingRow> endings;
    // Each ending keeps its count and share as numbers for sorting, alongside the formatted text.
    auto add = [&](QString name, int64_t count) {
        endings.push_back({std::move(name), count, static_cast<double>(count) / draws, FormatThousands(count),
                           Chance(static_cast<double>(count) / draws)});
    };
    for (std::size_t row = 1; row < detail.rowDraws.size(); ++row)
        add(SpokenHandName(rows[row - 1]), detail.rowDraws[row]);
    add(QStringLiteral("Nothing"), detail.rowDraws[0]);
    return endings;
}

QString ComparedValue(const ComparedGame& other, unsigned held)
{
    // An empty byMask means CompareAt could not value the deal, so nothing is shown beside the
    // hold.
    if (other.byMask.empty())
        return {};
    const double value = other.byMask.at(held);
    // Zero for the best hold there, negative for every other hold.
    const double fromBest = value - other.byMask.at(other.bestHeld);
    return QStringLiteral("%1 (%2)").arg(Figure(value), Difference(fromBest));
}

QString ComparedVerdict(const HandAnalysis& analysis, const ComparedGame& other)
{
    if (other.byMask.empty())
        return other.problem;
    // The mask of this game's best hold is looked up in the other game's values.
    const unsigned here = analysis.Best().value.held;
    const QString title = GameTitle(other.type);
    // A hold tied with the best there is as good as its best.
    const double best = other.byMask.at(other.bestHeld);
    // Exact equality of the two doubles counts a tie with the best there as agreement.
    if (here == other.bestHeld || other.byMask.at(here) == best)
        return QStringLiteral("The best hold is the same at %1: %2.").arg(title, HoldSymbols(analysis.deal, here));
    return QStringLiteral("The best hold differs: %1 here, %2 at %3 (worth %4 more there).")
        .arg(HoldSymbols(analysis.deal, here), HoldSymbols(analysis.deal, other.bestHeld), title,
             Figure(best - other.byMask.at(here)));
}

QString CopyText(const HandAnalysis& analysis)
{
    QStringList cards;
    for (int16_t card : analysis.deal)
        cards << ShortCardName(card);
    // The heading reads game title, coin count and the deal in short names, e.g. "…, 5 coins: "
    // followed by the five cards.
    QString text = QStringLiteral("%1, %2 coins: %3\n").arg(GameTitle(analysis.type)).arg(analysis.coins).arg(cards.join(QLatin1Char(' ')));
    for (const AnalysedHold& hold : analysis.holds)
        text += HoldLine(analysis.deal, hold.value) + HoldDetailText(hold.detail) + QLatin1Char('\n');
    return text;
}

}  // namespace qn
