/*
 * Builds the Analyse a Hand data: AnalyseHand asks a HoldEvaluator for its ranked holds, keeps
 * each distinct set of kept cards once, and pairs each with its draw detail. Ties are decided by
 * exact cross-multiplied values, and ShownOrder, PlaceOf and IsTied rely on the holds staying
 * ranked best first, so equal values sit next to each other. CompareAt values the same deal at
 * another game, indexed by held mask, or gives a reason it cannot.
 */
#include "app/HandAnalysis.h"

#include "rules/Cards.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace qn {

namespace {

// The cards a hold keeps, the Jokers alike: keeping one Joker of two is one hold, whichever it is.
std::vector<int16_t> KeptCards(const FiveCards& deal, unsigned held)
{
    // Both Jokers become kJoker and the result is sorted, so two holds compare equal by which
    // cards they keep, not by their positions.
    std::vector<int16_t> kept;
    for (std::size_t i = 0; i < deal.size(); ++i)
        if ((held >> i) & 1u)
            kept.push_back(IsJoker(deal[i]) ? kJoker : deal[i]);
    std::sort(kept.begin(), kept.end());
    return kept;
}

}  // namespace

// Finds the listed hold with the same kept cards, so a mask keeping the unlisted Joker still finds
// the twin that was listed.
const AnalysedHold& HandAnalysis::Of(unsigned held) const
{
    // Five positions give masks 0..31; anything larger names a sixth card.
    if (held > 31u)
        throw std::invalid_argument("a hold names positions 1 to 5");
    const std::vector<int16_t> kept = KeptCards(deal, held);
    // A linear search over the listed holds, with a fresh KeptCards for each.
    const auto it = std::find_if(holds.begin(), holds.end(),
                                 [&](const AnalysedHold& h) { return KeptCards(deal, h.value.held) == kept; });
    if (it == holds.end())
        throw std::invalid_argument("a hold names positions 1 to 5");
    return *it;
}

HandAnalysis AnalyseHand(GameType type, int coins, const FiveCards& deal)
{
    const HoldEvaluator evaluator(type, coins);
    HandAnalysis analysis{type, coins, deal, {}};
    // Room for every mask; Joker twins that are dropped leave some of it unused.
    analysis.holds.reserve(std::tuple_size_v<AllHolds>);
    std::vector<std::vector<int16_t>> listed;
    // The ranked order is kept, so of two Joker twins the one ranked first is listed and the other
    // is skipped.
    for (const HoldValue& hold : evaluator.RankedHolds(deal)) {
        std::vector<int16_t> kept = KeptCards(deal, hold.held);
        if (std::find(listed.begin(), listed.end(), kept) != listed.end())
            continue;  // the same hold with the other Joker
        listed.push_back(std::move(kept));
        analysis.holds.push_back({hold, DetailOf(evaluator, hold)});
    }
    return analysis;
}

bool SameValue(const HoldValue& a, const HoldValue& b)
{
    // Compares winSum/draws without division: 3/2 and 6/4 give 3·4 = 12 = 6·2. The 128-bit
    // products keep two 64-bit factors from overflowing and avoid floating-point rounding.
    return static_cast<__int128>(a.winSum) * b.draws == static_cast<__int128>(b.winSum) * a.draws;
}

// With higherDeviationFirst off, the result is simply 0, 1, 2, ….
std::vector<int> ShownOrder(const HandAnalysis& analysis, bool higherDeviationFirst)
{
    std::vector<int> order(analysis.holds.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    if (!higherDeviationFirst)
        return order;
    // The ranking already puts the smaller deviation first inside a run of ties.
    for (auto run = order.begin(); run != order.end();) {
        const HoldValue& value = analysis.holds[static_cast<std::size_t>(*run)].value;
        // A run ends at the first hold whose value differs from the run's first. Ties are
        // contiguous because the holds are ranked.
        const auto end = std::find_if(run, order.end(), [&](int i) {
            return !SameValue(analysis.holds[static_cast<std::size_t>(i)].value, value);
        });
        // Ranked indices 0, 1, 2 tied and 3 not become 2, 1, 0, 3.
        std::reverse(run, end);
        run = end;
    }
    return order;
}

int PlaceOf(const HandAnalysis& analysis, int index)
{
    const HoldValue& value = analysis.holds.at(static_cast<std::size_t>(index)).value;
    // Steps back over equal neighbours: if holds 1 and 2 tie, index 2 starts at place 3, finds
    // holds[1] equal and settles on 2.
    int place = index + 1;
    while (place > 1 && SameValue(analysis.holds[static_cast<std::size_t>(place - 2)].value, value))
        --place;
    return place;
}

bool IsTied(const HandAnalysis& analysis, int index)
{
    const auto at = static_cast<std::size_t>(index);
    const HoldValue& value = analysis.holds.at(at).value;
    // A hold is tied when either neighbour has the same value; the bounds checks cover the first
    // and the last hold.
    return (at > 0 && SameValue(analysis.holds[at - 1].value, value)) ||
           (at + 1 < analysis.holds.size() && SameValue(analysis.holds[at + 1].value, value));
}

ComparedGame CompareAt(GameType other, int coins, const FiveCards& deal)
{
    // bestHeld stays 0 and byMask stays empty when the deal cannot be valued.
    ComparedGame compared{other, {}, 0, {}};
    const auto jokersDealt = std::count_if(deal.begin(), deal.end(), [](int16_t code) { return IsJoker(code); });
    // The other game's deck cannot hold more Jokers than this deal has. The message tells apart
    // only a deck with no Joker and a deck with one.
    if (jokersDealt > other->family->rules.jokers) {
        compared.problem = other->family->rules.jokers == 0
                               ? QStringLiteral("%1 has no Joker in its deck.").arg(GameTitle(other))
                               : QStringLiteral("%1 has one Joker in its deck.").arg(GameTitle(other));
        return compared;
    }
    const HoldEvaluator evaluator(other, coins);
    const AllHolds holds = evaluator.HoldsByMask(deal);
    compared.byMask.reserve(holds.size());
    for (const HoldValue& hold : holds)
        compared.byMask.push_back(hold.ExpectedWin());
    // IsBetterHold is used as the ordering, so the smallest element is the best hold; among equal
    // holds the first mask wins.
    compared.bestHeld = std::min_element(holds.begin(), holds.end(), IsBetterHold)->held;
    return compared;
}

}  // namespace qn
