/*
 * Solves play under next-hand multipliers for one game, line count, pay table and coins, and
 * caches each solution behind one mutex. The constructor runs its steps in a fixed order. It
 * collects the multiplier values, then CollectCandidates reduces each suit class of deals to the
 * holds that could be best at some worth. SolveWorth then finds each multiplier's worth by
 * relative value iteration over those candidates. RunChain uses the worths through BestAt to find
 * the long-run return of the best holds and of the plain holds. Advice and Exceptions only read
 * the solved results.
 */
#include "strategy/MultiplierStrategy.h"

#include "rules/Cards.h"
#include "rules/ExpectedWin.h"
#include "rules/Multipliers.h"
#include "strategy/HoldValues.h"
#include "strategy/SplitWork.h"
#include "strategy/SuitClasses.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <tuple>

namespace qn {
namespace {

constexpr unsigned kHoldCount = 32;
// SolveWorth and RunChain add exactly sums 0 and 1, so this count and those sums must change
// together.
constexpr std::size_t kParts = 2;
// Relative value iteration stops when no worth moves by more than this share of the largest: the
// sums over every deal are not steadier than about 1e-13 of it, and a line's next multiplier
// hardly depends on its present one, so a handful of steps get there.
constexpr double kWorthTolerance = 1e-10;
// Iteration stops here even if the tolerance was never reached.
constexpr int kMostIterations = 100;
// The chain of totals is stepped until its distribution moves by less than this in all.
constexpr double kShareTolerance = 1e-13;
constexpr int kMostSteps = 1000;

// Draws of a hold ending in each multiplier a line can earn, and the draws in all.
struct Earnings {
    // Indexed like m_values; its size matches kMostValues.
    std::array<int64_t, 8> count{};
    int64_t draws = 0;
};

// True when `a` earns at least as much as `b` in every sense a rising worth can tell: for every
// multiplier, the chance of earning that one or less is no larger.
bool EarnsNoLess(const Earnings& a, const Earnings& b, std::size_t values)
{
    int64_t belowA = 0;
    int64_t belowB = 0;
    // The last multiplier is skipped because every draw earns it or less. Example: counts {2,3,5}
    // and {4,3,3}, both over 10 draws: cumulative 2 ≤ 4 and 5 ≤ 7, so a dominates.
    for (std::size_t j = 0; j + 1 < values; ++j) {
        belowA += a.count[j];
        belowB += b.count[j];
        // Cumulative shares are compared cross-multiplied by the other hold's draws, with no
        // division.
        if (static_cast<__int128>(belowA) * b.draws > static_cast<__int128>(belowB) * a.draws)
            return false;
    }
    return true;
}

// The sum of `lines` independent draws of a multiplier index with the chances `chance`: its
// chance of each total, by total.
std::vector<double> TotalChances(std::span<const double> chance, std::span<const int> values, int lines, int highest)
{
    // Sized to highest so every sum of lines values fits. Example: values {1,2}, chances
    // {0.75,0.25} and 2 lines give totals 2, 3 and 4 with chances 0.5625, 0.375 and 0.0625.
    std::vector<double> total(static_cast<std::size_t>(highest) + 1, 0.0);
    std::vector<double> next(total.size(), 0.0);
    total[0] = 1.0;
    // reach is the largest sum possible so far, so only live entries are spread. It grows by
    // values.back(), which takes the values as rising.
    for (int line = 0, reach = 0; line < lines; ++line) {
        std::fill(next.begin(), next.end(), 0.0);
        for (int s = 0; s <= reach; ++s)
            if (total[static_cast<std::size_t>(s)] != 0.0)
                for (std::size_t j = 0; j < values.size(); ++j)
                    next[static_cast<std::size_t>(s + values[j])] += total[static_cast<std::size_t>(s)] * chance[j];
        total.swap(next);
        reach += values.back();
    }
    return total;
}

}  // namespace

namespace {

using SolvedKey = std::tuple<std::size_t, int, HandTable, int>;
struct SolvedStrategies {
    std::mutex mutex;
    // One entry per key; an empty pointer is a slot whose solve threw.
    std::map<SolvedKey, std::unique_ptr<const MultiplierStrategy>> byKey;
};
SolvedStrategies& Solved()
{
    static SolvedStrategies solved;
    return solved;
}

}  // namespace

const MultiplierStrategy& MultiplierStrategy::For(GameType type, int lines, const HandTable& pays, int coins)
{
    SolvedStrategies& solved = Solved();
    // Held while solving: a second caller of the same game waits for the one solution.
    const std::lock_guard lock(solved.mutex);
    // operator[] inserts an empty slot on the first lookup of a key.
    auto& slot = solved.byKey[SolvedKey{type.index(), lines, pays, coins}];
    // A solve that throws leaves the slot empty: IsSolved answers no, and the next call tries again.
    if (!slot)
        slot = std::make_unique<const MultiplierStrategy>(type, lines, pays, coins);
    return *slot;
}

bool MultiplierStrategy::IsSolved(GameType type, int lines, const HandTable& pays, int coins)
{
    SolvedStrategies& solved = Solved();
    // A solve in progress holds the lock: the answer is then "not yet", without waiting.
    std::unique_lock lock(solved.mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return false;
    const auto it = solved.byKey.find(SolvedKey{type.index(), lines, pays, coins});
    // A slot can exist yet be empty after a failed solve, so the pointer itself is checked.
    return it != solved.byKey.end() && it->second;
}

const MultiplierStrategy& MultiplierStrategy::For(GameType type, int lines)
{
    return For(type, lines, PayTableFor(type));
}

MultiplierStrategy::MultiplierStrategy(GameType type, int lines, const HandTable& pays, int coins)
    : m_type(type), m_lines(lines), m_pays(pays), m_coins(coins)
{
    if (coins < 1 || coins > kMultiplierPayCoins)
        throw std::invalid_argument("multipliers are played at 1 to 5 coins a line");
    if (!OffersMultipliers(type))
        throw std::invalid_argument("the game offers no multipliers");
    if (!IsMultiplierLineCount(lines))
        throw std::invalid_argument("multipliers are played on 3, 5 or 10 lines");
    // 1 is what a line carries when it earns nothing. After sorting it is m_values[0], the state
    // every worth is measured against.
    m_values.push_back(1);
    for (int category = 0; category < kHandCategoryCount; ++category)
        m_values.push_back(MultiplierEarned(type, static_cast<HandCategory>(category), lines));
    std::sort(m_values.begin(), m_values.end());
    m_values.erase(std::unique(m_values.begin(), m_values.end()), m_values.end());
    if (m_values.size() > kMostValues)
        throw std::invalid_argument("too many different multipliers");
    m_worth.assign(m_values.size(), 0.0);

    // SolveWorth reads m_deals and m_candidates, and both chains call BestAt, which reads m_worth,
    // so these calls cannot be reordered.
    CollectCandidates();
    SolveWorth();
    m_perfect = RunChain([this](std::size_t d, int total) { return BestAt(d, total); });
    // The plain chain plays each deal's first candidate at every total.
    m_plain = RunChain([this](std::size_t d, int) { return m_deals[d].firstCandidate; });
}

void MultiplierStrategy::CollectCandidates()
{
    const HoldEvaluator evaluator(m_type, m_coins, m_pays);
    // The multiplier each hand-rank code earns, as an index into m_values.
    std::array<std::size_t, kRankCodeCount> earned{};
    for (int code = 0; code < kRankCodeCount; ++code) {
        const auto row = PayRowFor(m_type, code);
        // A code that pays nothing earns 1 even when it has a pay row. The find below always
        // succeeds, since the constructor put 1 and every category's earned multiplier into
        // m_values.
        const int multiplier = row && evaluator.wins()[static_cast<std::size_t>(code)] > 0
                                   ? MultiplierEarned(m_type, row->category, m_lines)
                                   : 1;
        earned[static_cast<std::size_t>(code)] = static_cast<std::size_t>(
            std::find(m_values.begin(), m_values.end(), multiplier) - m_values.begin());
    }

    const std::vector<DealClass> classes = DealClasses(m_type->family->rules.jokers);
    std::array<std::vector<Deal>, kParts> deals;
    std::array<std::vector<Candidate>, kParts> candidates;
    const std::size_t values = m_values.size();
    RunParts(kParts, [&](std::size_t part) {
        // Part p takes classes [size·p/2, size·(p+1)/2), so the parts cover every class once.
        const std::size_t begin = classes.size() * part / kParts;
        const std::size_t end = classes.size() * (part + 1) / kParts;
        for (std::size_t i = begin; i < end; ++i) {
            // Ranked best first without multipliers, so hold 0 is the plain best hold.
            const AllHolds holds = evaluator.RankedHolds(classes[i].cards);
            std::array<Earnings, kHoldCount> earnings{};
            for (unsigned h = 0; h < kHoldCount; ++h) {
                earnings[h].draws = holds[h].draws;
                for (int code = 0; code < kRankCodeCount; ++code)
                    earnings[h].count[earned[static_cast<std::size_t>(code)]] += holds[h].endings[code];
            }
            deals[part].push_back(
                Deal{static_cast<uint32_t>(candidates[part].size()), classes[i].deals, classes[i].cards});
            for (unsigned h = 0; h < kHoldCount; ++h) {
                // A hold another one matches in win and in what it earns is never needed: the
                // other one, earlier in the plain order or better in one of the two, is kept.
                bool beaten = false;
                // h > 0 keeps the plain best hold, so each deal's first candidate stays the plain
                // hold that m_plain and Exceptions read.
                for (unsigned o = 0; o < kHoldCount && !beaten && h > 0; ++o) {
                    if (o == h)
                        continue;
                    const auto win = CompareExpectedWins(holds[o].winSum, holds[o].draws, holds[h].winSum, holds[h].draws);
                    // o can only beat h if its win is at least h's and it dominates h in what it
                    // earns.
                    if (win < 0 || !EarnsNoLess(earnings[o], earnings[h], values))
                        continue;
                    // h is dropped if o comes earlier, wins strictly more, or strictly dominates
                    // h. Of two holds equal in both, only the earlier survives.
                    beaten = o < h || win > 0 || !EarnsNoLess(earnings[h], earnings[o], values);
                }
                if (beaten)
                    continue;
                Candidate c;
                c.held = holds[h].held;
                c.win = holds[h].ExpectedWin();
                for (std::size_t j = 0; j < values; ++j)
                    c.chance[j] = static_cast<double>(earnings[h].count[j]) / static_cast<double>(holds[h].draws);
                candidates[part].push_back(c);
            }
        }
    });
    for (std::size_t part = 0; part < kParts; ++part) {
        const auto offset = static_cast<uint32_t>(m_candidates.size());
        for (Deal deal : deals[part]) {
            deal.firstCandidate += offset;
            m_deals.push_back(deal);
        }
        m_candidates.insert(m_candidates.end(), candidates[part].begin(), candidates[part].end());
    }
    // Sentinel with weight 0: it closes the last deal's candidate range, so loops over deals stop
    // one short of the end.
    m_deals.push_back(Deal{static_cast<uint32_t>(m_candidates.size()), 0, {}});
}

double MultiplierStrategy::EarnedWorth(const Candidate& c) const
{
    double worth = 0;
    for (std::size_t j = 0; j < m_values.size(); ++j)
        worth += c.chance[j] * m_worth[j];
    return worth;
}

void MultiplierStrategy::SolveWorth()
{
    const std::size_t values = m_values.size();
    double weight = 0;
    for (std::size_t d = 0; d + 1 < m_deals.size(); ++d)
        weight += m_deals[d].weight;
    for (int iteration = 0; iteration < kMostIterations; ++iteration) {
        std::array<std::vector<double>, kParts> sums;
        RunParts(kParts, [&](std::size_t part) {
            std::vector<double>& sum = sums[part];
            sum.assign(values, 0.0);
            const std::size_t deals = m_deals.size() - 1;
            for (std::size_t d = deals * part / kParts; d < deals * (part + 1) / kParts; ++d) {
                std::array<double, kMostValues> best{};
                best.fill(-1.0);
                for (uint32_t c = m_deals[d].firstCandidate; c < m_deals[d + 1].firstCandidate; ++c) {
                    const double earnedWorth = EarnedWorth(m_candidates[c]);
                    for (std::size_t k = 0; k < values; ++k)
                        best[k] = std::max(best[k], m_values[k] * m_candidates[c].win + earnedWorth);
                }
                for (std::size_t k = 0; k < values; ++k)
                    sum[k] += best[k] * m_deals[d].weight;
            }
        });
        std::vector<double> next(values);
        double moved = 0;
        for (std::size_t k = 0; k < values; ++k) {
            // Subtracting state 0's sum keeps m_worth[0] at 0 and makes worth relative to carrying
            // 1. Example: weighted averages 40, 55 and 85 give worths 0, 15 and 45.
            next[k] = ((sums[0][k] + sums[1][k]) - (sums[0][0] + sums[1][0])) / weight;
            moved = std::max(moved, std::abs(next[k] - m_worth[k]));
        }
        m_worth = next;
        // The tolerance scales with the last worth, the one of the largest multiplier.
        if (moved < kWorthTolerance * (1 + m_worth.back()))
            return;
    }
}

uint32_t MultiplierStrategy::BestAt(std::size_t d, int total) const
{
    uint32_t best = m_deals[d].firstCandidate;
    double bestValue = -1.0;
    for (uint32_t c = m_deals[d].firstCandidate; c < m_deals[d + 1].firstCandidate; ++c) {
        // This is the value Advice gives a hold. Strict > keeps the earliest candidate, in plain
        // order, when values tie.
        const double value = total * m_candidates[c].win + m_lines * EarnedWorth(m_candidates[c]);
        if (value > bestValue) {
            best = c;
            bestValue = value;
        }
    }
    return best;
}

template <typename Choose>
MultiplierStrategy::ChainResult MultiplierStrategy::RunChain(Choose choose) const
{
    const int lowest = lowestTotal();
    const int highest = highestTotal();
    // The + 2 adds row highest+1, which takes the subtractions that close runs lasting to highest.
    const auto size = static_cast<std::size_t>(highest) + 2;
    // Per total played, summed over the deals with their weights: the chances of each next total
    // and the expected win of one line at multiplier 1. Each deal plays one candidate over runs of
    // totals, so each run is added where it starts and taken off where it ends.
    struct Sums {
        std::vector<std::vector<double>> next;
        std::vector<double> win;
    };
    std::array<Sums, kParts> parts;
    RunParts(kParts, [&](std::size_t part) {
        Sums& sums = parts[part];
        sums.next.assign(size, std::vector<double>(size, 0.0));
        sums.win.assign(size, 0.0);
        const std::size_t deals = m_deals.size() - 1;
        for (std::size_t d = deals * part / kParts; d < deals * (part + 1) / kParts; ++d) {
            const double weight = m_deals[d].weight;
            int start = lowest;
            uint32_t playing = choose(d, lowest);
            // Totals with the same choice form runs. Example: lowest 3, highest 6, choices A, A,
            // B, B: A is added at 3 and taken off at 5, and B is added at 5 and taken off at 7.
            for (int total = lowest + 1; total <= highest + 1; ++total) {
                const bool last = total > highest;
                const uint32_t c = last ? playing : choose(d, total);
                if (c == playing && !last)
                    continue;
                const Candidate& candidate = m_candidates[playing];
                // The next total's chances depend only on the candidate played, so they are
                // computed once per run.
                const std::vector<double> chances = TotalChances(
                    std::span(candidate.chance.data(), m_values.size()), m_values, m_lines, highest);
                for (std::size_t s = 0; s < chances.size(); ++s) {
                    sums.next[static_cast<std::size_t>(start)][s] += weight * chances[s];
                    sums.next[static_cast<std::size_t>(total)][s] -= weight * chances[s];
                }
                sums.win[static_cast<std::size_t>(start)] += weight * candidate.win;
                sums.win[static_cast<std::size_t>(total)] -= weight * candidate.win;
                start = total;
                playing = c;
            }
        }
    });
    std::vector<std::vector<double>> next(size, std::vector<double>(size, 0.0));
    std::vector<double> win(size, 0.0);
    double weight = 0;
    for (std::size_t d = 0; d + 1 < m_deals.size(); ++d)
        weight += m_deals[d].weight;
    std::vector<double> running(size, 0.0);
    double runningWin = 0;
    for (int t = lowest; t <= highest; ++t) {
        const auto row = static_cast<std::size_t>(t);
        for (std::size_t s = 0; s < size; ++s) {
            // The running sum over rows turns the add and subtract marks back into per-total sums.
            running[s] += parts[0].next[row][s] + parts[1].next[row][s];
            // next[t][s] is the chance that total t is followed by total s.
            next[row][s] = running[s] / weight;
        }
        runningWin += parts[0].win[row] + parts[1].win[row];
        win[row] = runningWin / weight;
    }

    // The stationary distribution of the total, by repeated steps of the chain from an even start.
    std::vector<double> share(size, 0.0);
    for (int t = lowest; t <= highest; ++t)
        share[static_cast<std::size_t>(t)] = 1.0 / (highest - lowest + 1);
    // Power iteration stops after kMostSteps even if not settled.
    for (int step = 0; step < kMostSteps; ++step) {
        std::vector<double> after(size, 0.0);
        for (int t = lowest; t <= highest; ++t)
            for (int s = lowest; s <= highest; ++s)
                after[static_cast<std::size_t>(s)] +=
                    share[static_cast<std::size_t>(t)] * next[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)];
        double moved = 0;
        for (std::size_t s = 0; s < size; ++s)
            moved += std::abs(after[s] - share[s]);
        share.swap(after);
        if (moved < kShareTolerance)
            break;
    }
    ChainResult result;
    for (int t = lowest; t <= highest; ++t) {
        const double p = share[static_cast<std::size_t>(t)];
        // Each line is paid its multiplier times the one-line win, so a hand at total t pays t
        // times win[t].
        result.rate += p * t * win[static_cast<std::size_t>(t)];
        result.meanMultiplier += p * t;
    }
    // Divides by the credits bet per hand: the credits per coin (the ratio of the two constants)
    // times coins times lines.
    result.rate /= static_cast<double>(kMultiplierCoinsPerLine / kMultiplierPayCoins) * m_coins * m_lines;
    // Per line: the mean total divided by the line count.
    result.meanMultiplier /= m_lines;
    return result;
}

double MultiplierStrategy::FixedTotalReturn(int total) const
{
    // Totals outside the reachable range are clamped rather than rejected.
    total = std::clamp(total, lowestTotal(), highestTotal());
    return RunChain([this, total](std::size_t d, int) { return BestAt(d, total); }).rate;
}

std::vector<MultiplierHold> MultiplierStrategy::Advice(const FiveCards& deal, std::span<const int> multipliers) const
{
    if (static_cast<int>(multipliers.size()) != m_lines)
        throw std::invalid_argument("one multiplier a line");
    int total = 0;
    for (int m : multipliers) {
        if (m < 1)
            throw std::invalid_argument("a multiplier is 1 or more");
        total += m;
    }
    const HoldEvaluator evaluator(m_type, m_coins, m_pays);
    std::array<double, kRankCodeCount> worthOfCode{};
    for (int code = 0; code < kRankCodeCount; ++code) {
        const auto row = PayRowFor(m_type, code);
        const int multiplier = row && evaluator.wins()[static_cast<std::size_t>(code)] > 0
                                   ? MultiplierEarned(m_type, row->category, m_lines)
                                   : 1;
        const auto index = static_cast<std::size_t>(std::find(m_values.begin(), m_values.end(), multiplier) - m_values.begin());
        // Same code-to-multiplier mapping as CollectCandidates, here giving each code's worth
        // directly.
        worthOfCode[static_cast<std::size_t>(code)] = m_worth[index];
    }
    std::vector<MultiplierHold> advice;
    // All 32 holds are valued here, not only the stored candidates.
    for (const HoldValue& hold : evaluator.RankedHolds(deal)) {
        MultiplierHold h;
        h.held = hold.held;
        h.expectedWin = hold.ExpectedWin();
        for (int code = 0; code < kRankCodeCount; ++code)
            h.earnedWorth += hold.endings[code] * worthOfCode[static_cast<std::size_t>(code)];
        h.earnedWorth /= static_cast<double>(hold.draws);
        // total is the sum of the given multipliers and is not clamped to the solved range.
        h.value = total * h.expectedWin + m_lines * h.earnedWorth;
        advice.push_back(h);
    }
    std::stable_sort(advice.begin(), advice.end(),
                     [](const MultiplierHold& a, const MultiplierHold& b) { return a.value > b.value; });
    return advice;
}

std::vector<MultiplierException> MultiplierStrategy::Exceptions(int total) const
{
    std::vector<MultiplierException> found;
    // An unreachable total has no exceptions, so the list is empty.
    if (total < lowestTotal() || total > highestTotal())
        return found;
    for (std::size_t d = 0; d + 1 < m_deals.size(); ++d) {
        const uint32_t plain = m_deals[d].firstCandidate;
        const uint32_t best = BestAt(d, total);
        if (best == plain)
            continue;
        const auto valueOf = [&](const Candidate& c) { return total * c.win + m_lines * EarnedWorth(c); };
        found.push_back(MultiplierException{m_deals[d].cards, m_deals[d].weight, m_candidates[plain].held,
                                            m_candidates[best].held,
                                            valueOf(m_candidates[best]) - valueOf(m_candidates[plain])});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const MultiplierException& a, const MultiplierException& b) { return a.gain > b.gain; });
    return found;
}

}  // namespace qn
