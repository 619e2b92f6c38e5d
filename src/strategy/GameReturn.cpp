/*
 * Values a game under perfect play. ComputeReturn splits the deal classes among threads. Each part
 * adds every class's best hold, weighted by its deals, into its own GameReturn, and the parts are
 * then merged into one total. Rate, RankProbability and StandardDeviation turn those integer sums
 * into figures through SumOverDraws. SumOverDraws scales each number-drawn group to a single
 * common denominator before the only division.
 */
#include "strategy/GameReturn.h"

#include "rules/Cards.h"
#include "strategy/SplitWork.h"
#include "strategy/SuitClasses.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace qn {
namespace {

using Wide = __int128;

// best.winSum and best.endings count over every equally likely draw of one deal. Multiplying by
// `deals` makes the class stand for all the deals it covers. The totals are keyed by cards drawn
// because that sets how many draws those counts are out of.
void AddBestHold(GameReturn& total, const HoldValue& best, int32_t deals)
{
    const auto drawn = static_cast<std::size_t>(5 - best.HeldCount());
    total.winSum[drawn] += best.winSum * deals;
    for (int r = 0; r < kRankCodeCount; ++r)
        total.endings[drawn][static_cast<std::size_t>(r)] += static_cast<int64_t>(best.endings[r]) * deals;
}

// Σ over drawn of valueOf(drawn) / C(drawDeck, drawn), divided by `divisor`: the terms are put
// over one common denominator so that only the last step divides.
template <typename ValueOf>
double SumOverDraws(const GameReturn& r, ValueOf valueOf, int64_t divisor)
{
    // The common denominator is the least common multiple of C(drawDeck, 0..5). For drawn 0 and 1
    // alone, with 47 cards, the denominators 1 and 47 give 47, so the drawn-0 term is scaled by
    // 47.
    int64_t common = 1;
    for (int drawn = 0; drawn <= GameReturn::kMaxDrawn; ++drawn)
        common = std::lcm(common, Choose(r.drawDeckSize, drawn));
    Wide numerator = 0;
    for (int drawn = 0; drawn <= GameReturn::kMaxDrawn; ++drawn)
        numerator += static_cast<Wide>(valueOf(static_cast<std::size_t>(drawn))) *
                     (common / Choose(r.drawDeckSize, drawn));
    // Only this final division rounds; it runs in long double before narrowing to double.
    return static_cast<double>(static_cast<long double>(numerator) /
                               (static_cast<long double>(common) * static_cast<long double>(divisor)));
}

}  // namespace

double GameReturn::Rate() const
{
    return SumOverDraws(*this, [&](std::size_t drawn) { return winSum[drawn]; }, deals * coins);
}

double GameReturn::RankProbability(int code) const
{
    if (code < 0 || code >= kRankCodeCount)
        throw std::out_of_range("no such hand-rank code");
    const auto c = static_cast<std::size_t>(code);
    return SumOverDraws(*this, [&](std::size_t drawn) { return endings[drawn][c]; }, deals);
}

double GameReturn::StandardDeviation() const
{
    // The squared wins summed exactly; with the largest pays they outgrow 64 bits.
    const auto squareSum = [&](std::size_t drawn) {
        Wide sum = 0;
        for (std::size_t r = 0; r < kRankCodeCount; ++r)
            sum += static_cast<Wide>(endings[drawn][r]) * (static_cast<Wide>(wins[r]) * wins[r]);
        return sum;
    };
    // Dividing by coins squared gives the mean square in bets, the same unit as Rate.
    const double meanSquare = SumOverDraws(*this, squareSum, deals * coins * coins);
    const double mean = Rate();
    // Rounding in the two doubles can leave a tiny negative variance, so it is clamped to zero
    // before the root.
    return std::sqrt(std::max(meanSquare - mean * mean, 0.0));
}

GameReturn ComputeReturn(GameType type, int coins, const HandTable& pays, int threads)
{
    const HoldEvaluator evaluator(type, coins, pays);
    const int jokers = type->family->rules.jokers;
    const std::vector<DealClass> classes = DealClasses(jokers);

    // A thread count below 1 runs as one part.
    threads = std::max(threads, 1);
    std::vector<GameReturn> parts(static_cast<std::size_t>(threads));
    const auto work = [&](std::size_t part) {
        // Even split of the classes: 10 classes over 3 parts give 0..3, 3..6 and 6..10. Each part
        // writes only its own entry of `parts`.
        const std::size_t begin = classes.size() * part / parts.size();
        const std::size_t end = classes.size() * (part + 1) / parts.size();
        for (std::size_t i = begin; i < end; ++i)
            AddBestHold(parts[part], evaluator.BestHold(classes[i].cards), classes[i].deals);
    };
    RunParts(parts.size(), work);

    GameReturn total;
    total.coins = coins;
    total.drawDeckSize = DeckSize(jokers) - 5;
    total.wins = evaluator.wins();
    // The total deal count comes from the classes, which cover every deal, not from the parts.
    for (const DealClass& c : classes)
        total.deals += c.deals;
    for (const GameReturn& part : parts)
        for (std::size_t drawn = 0; drawn <= GameReturn::kMaxDrawn; ++drawn) {
            total.winSum[drawn] += part.winSum[drawn];
            for (std::size_t r = 0; r < kRankCodeCount; ++r)
                total.endings[drawn][r] += part.endings[drawn][r];
        }
    return total;
}

}  // namespace qn
