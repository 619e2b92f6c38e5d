/*
 * Looks up each tier's size, pattern level and command-line word by the tier's index, and words a
 * line with its rule for several matching holds. It also plays a table, either on one deal by
 * matching patterns line by line or over every precomputed deal through PlayEveryDeal. Whole-table
 * figures are summed as weighted integers and turned into fractions of the bet only once, through
 * the deals' Rate.
 */
#include "strategy/StrategyTable.h"

#include "strategy/PlayEveryDeal.h"

#include "strategy/HoldValues.h"

#include <limits>
#include <unordered_map>

namespace qn {
namespace {

// Five card positions give 2^5 = 32 holds, each a bit mask of the positions kept.
constexpr unsigned kHoldCount = 32;

struct TierFacts {
    const char* name;
    int maxLines;
    PatternLevel level;
};

// Indexed by the StrategyTier value, so the entries must stay in Beginner, Standard, Expert order.
constexpr std::array<TierFacts, kStrategyTiers> kTiers{{
    {"beginner", 12, PatternLevel::Beginner},
    {"standard", 30, PatternLevel::Standard},
    {"expert", 60, PatternLevel::Expert},
}};

const TierFacts& FactsOf(StrategyTier tier)
{
    return kTiers[static_cast<std::size_t>(tier)];
}

// Patterns that can fit more than one hold of a deal: those a rule must settle. A beginner's line
// of a wild game counts its wild cards as cards, so fewer of its cards may be natural.
bool CanFitSeveralHolds(const PatternRules& rules, HoldPattern p)
{
    const bool wildsUnsaid = p.level() == PatternLevel::Beginner && rules.handRules().HasWildCards();
    // Example: a Standard pair of two cards with no wilds has 2 naturals, below 3, so a deal with
    // two pairs fits it twice. A four-card flush draw with no wilds has 4 naturals and fits only
    // one hold.
    const int naturals = p.cards() - (wildsUnsaid ? 1 : p.wilds());
    switch (p.kind()) {
    case HoldKind::OfAKind:
        return naturals < 3;
    case HoldKind::HighCards:
    case HoldKind::RoyalDraw:
    case HoldKind::StraightFlushDraw:
    case HoldKind::FlushDraw:
    case HoldKind::StraightDraw:
        return naturals < 4;
    default:
        return false;
    }
}

}  // namespace

int MaxLines(StrategyTier tier)
{
    return FactsOf(tier).maxLines;
}

PatternLevel LevelOf(StrategyTier tier)
{
    return FactsOf(tier).level;
}

const char* TierName(StrategyTier tier)
{
    return FactsOf(tier).name;
}

std::optional<StrategyTier> TierFromName(const QString& name)
{
    for (int t = 0; t < kStrategyTiers; ++t)
        if (name.compare(QLatin1String(kTiers[static_cast<std::size_t>(t)].name), Qt::CaseInsensitive) == 0)
            return static_cast<StrategyTier>(t);
    return std::nullopt;
}

QString LineText(const PatternRules& rules, HoldPattern pattern, bool keepLowest)
{
    QString text = PatternText(rules, pattern);
    if (CanFitSeveralHolds(rules, pattern))
        text += keepLowest ? QStringLiteral(" (if several, the lowest)") : QStringLiteral(" (if several, the highest)");
    return text;
}

std::optional<TableHold> LineFor(const StrategyTable& table, const FiveCards& deal)
{
    // The rules are rebuilt from the table's game, bet and pays on every call, so the patterns are
    // read as the table's own game reads them.
    const PatternRules rules(table.type, WinsFor(table.type, table.coins, table.pays));
    const DealPatterns patterns = PatternsOf(rules, deal);
    for (std::size_t line = 0; line < table.lines.size(); ++line) {
        const StrategyLine& l = table.lines[line];
        // Each line reads the deal's patterns at that line's own level, so lines of different
        // levels can sit in one table.
        const auto& atLevel = patterns[static_cast<std::size_t>(l.pattern.level())];
        std::optional<unsigned> chosen;
        for (unsigned held = 0; held < kHoldCount; ++held)
            if (atLevel[held] == l.pattern && (!chosen || ComesFirstAmongEqualPatterns(deal, held, *chosen, l.keepLowest)))
                chosen = held;
        if (chosen)
            return TableHold{*chosen, static_cast<int>(line) + 1};
    }
    return std::nullopt;
}

std::vector<std::size_t> BrokenKeptHands(const StrategyTable& table, const StrategyDeals& deals)
{
    std::vector<std::size_t> broken;
    PlayEveryDeal(table, deals, [&](std::size_t d, int line, unsigned held, bool) {
        // A kept-whole deal counts as broken either when no line matches it or when the chosen
        // hold is worth less than the best hold.
        if (deals.keptWhole(d) && (line == kNoTableLine || deals.value(d, held) < deals.best(d)))
            broken.push_back(d);
    });
    return broken;
}

StrategyResult EvaluateStrategy(const StrategyTable& table, const StrategyDeals& deals)
{
    StrategyResult result;
    std::vector<int64_t> lineLoss(table.lines.size());
    int64_t played = 0;
    PlayEveryDeal(table, deals, [&](std::size_t d, int line, unsigned held, bool unresolved) {
        const int32_t weight = deals.deal(d).deals;
        // An undecided deal adds nothing to played or to any line's loss, so it is counted only in
        // undecidedDeals.
        if (line == kNoTableLine) {
            result.undecidedDeals += weight;
            return;
        }
        // An unresolved deal is still played with the hold its line chose; the flag only counts
        // it.
        if (unresolved)
            result.unresolvedDeals += weight;
        const int64_t value = deals.value(d, held);
        played += value * weight;
        lineLoss[static_cast<std::size_t>(line)] += (deals.best(d) - value) * weight;
    });
    result.perfectReturn = deals.PerfectRate();
    result.returnRate = deals.Rate(played);
    int64_t totalLoss = 0;
    for (const int64_t loss : lineLoss) {
        result.lineLoss.push_back(deals.Rate(loss));
        totalLoss += loss;
    }
    // The loss is converted from the exact integer sum once, rather than by adding the per-line
    // fractions.
    result.loss = deals.Rate(totalLoss);
    return result;
}

QString WordsFallShortText(const StrategyTable& table)
{
    // Example: an Expert table losing 0.0123 of a bet gives "… loses 1.23 % of a bet."; a loss of
    // exactly 0.01 gives empty text.
    if (table.tier != StrategyTier::Expert || table.loss <= kExpressibleLoss)
        return {};
    return QStringLiteral("The strategy words cannot express this pay table well: the Expert table loses %1 % of a bet.")
        .arg(QString::number(100 * table.loss, 'f', 2));
}

}  // namespace qn
