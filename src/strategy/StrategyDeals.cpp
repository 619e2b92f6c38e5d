/*
 * Values every deal class of a game with HoldEvaluator and turns each hold's expected win into an
 * exact integer scaled by m_scale. It records the best value of each deal and whether keeping all
 * five cards is a best hold paying at least a straight flush. The deal classes are split into
 * contiguous ranges, one per thread, and each thread collects the pattern choices of its deals
 * into its own LevelPart per level. The parts are then merged in range order under one pattern
 * numbering per level. Rate divides weighted sums by the scale, the deal count and the coins.
 */
#include "strategy/StrategyDeals.h"

#include "strategy/DrawCounts.h"
#include "strategy/SplitWork.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace qn {
namespace {

constexpr unsigned kHoldCount = 32;
constexpr int kHandSize = 5;

// One thread's share of the deals: its choices use the thread's own pattern numbers until merged.
struct LevelPart {
    std::vector<HoldPattern> patterns;
    std::unordered_map<uint64_t, uint16_t> numbers;
    std::vector<uint32_t> counts;  // choices per deal
    std::vector<PatternChoice> choices;

    // Numbers are given in first-seen order and the same bits always get the same number.
    uint16_t NumberOf(HoldPattern p)
    {
        const auto [it, added] = numbers.try_emplace(p.bits, static_cast<uint16_t>(patterns.size()));
        if (added)
            patterns.push_back(p);
        return it->second;
    }
};

// The choices of one deal at one level: each pattern it contains once, with its holds.
void AddChoices(const std::array<HoldPattern, 32>& patterns, const FiveCards& cards, const std::array<int64_t, 32>& values,
                LevelPart& part)
{
    std::array<bool, kHoldCount> done{};
    uint32_t count = 0;
    for (unsigned held = 0; held < kHoldCount; ++held) {
        // Masks already grouped under an earlier equal pattern, and holds with no pattern, add no
        // choice.
        if (done[held] || patterns[held].kind() == HoldKind::None)
            continue;
        PatternChoice choice;
        choice.pattern = part.NumberOf(patterns[held]);
        unsigned highest = held;
        unsigned lowest = held;
        for (unsigned other = held + 1; other < kHoldCount; ++other) {
            if (patterns[other] != patterns[held])
                continue;
            done[other] = true;
            // The same comparison with false or true picks the hold that the tie rule keeps for
            // highest or lowest cards.
            if (ComesFirstAmongEqualPatterns(cards, other, highest, false))
                highest = other;
            if (ComesFirstAmongEqualPatterns(cards, other, lowest, true))
                lowest = other;
        }
        // A rival of the same ranks and another value leaves the rule undecided.
        for (unsigned other = 0; other < kHoldCount; ++other) {
            if (patterns[other] != patterns[held])
                continue;
            const auto rival = [&](unsigned chosen, bool keepLowest) {
                return other != chosen && !ComesFirstAmongEqualPatterns(cards, chosen, other, keepLowest) &&
                       values[other] != values[chosen];
            };
            choice.unresolvedHighest = choice.unresolvedHighest || rival(highest, false);
            choice.unresolvedLowest = choice.unresolvedLowest || rival(lowest, true);
        }
        choice.highest = static_cast<uint8_t>(highest);
        choice.lowest = static_cast<uint8_t>(lowest);
        part.choices.push_back(choice);
        ++count;
    }
    // A count is pushed for every deal, even zero, so the counts stay aligned with the deal order.
    part.counts.push_back(count);
}

}  // namespace

StrategyDeals::StrategyDeals(GameType type, int coins, const HandTable& pays, int threads, std::stop_token stop)
    : m_type(type), m_coins(coins), m_pays(pays), m_rules(type, WinsFor(type, coins, pays))
{
    const HoldEvaluator evaluator(type, coins, pays);
    const int jokers = type->family->rules.jokers;
    m_classes = DealClasses(jokers);
    const int drawDeck = DeckSize(jokers) - kHandSize;
    // A hold that replaces k cards has Choose(drawDeck, k) draws, and each of these divides the
    // lcm. As a result, winSum · (m_scale / draws) is an exact integer: the expected win times
    // m_scale.
    for (int drawn = 0; drawn <= kHandSize; ++drawn)
        m_scale = std::lcm(m_scale, Choose(drawDeck, drawn));

    m_values.resize(m_classes.size());
    m_best.resize(m_classes.size());
    m_keptWhole.resize(m_classes.size());
    constexpr unsigned kAllFive = kHoldCount - 1;
    const int64_t straightFlush = m_rules.Win(rank::StraightFlush) * m_scale;
    // At least one part runs even when threads is zero or negative.
    const std::size_t partCount = static_cast<std::size_t>(std::max(threads, 1));
    std::vector<std::array<LevelPart, kPatternLevels>> parts(partCount);
    RunParts(partCount, [&](std::size_t part) {
        // The ranges are contiguous and ascending: 10 classes over 3 parts give 0–3, 3–6 and 6–10.
        const std::size_t begin = m_classes.size() * part / partCount;
        const std::size_t end = m_classes.size() * (part + 1) / partCount;
        for (std::size_t d = begin; d < end; ++d) {
            // The stop is checked every 1024 deals. RunParts joins every thread before rethrowing
            // StrategyStopped on the calling thread.
            if (d % 1024 == 0 && stop.stop_requested())
                throw StrategyStopped();
            const FiveCards& cards = m_classes[d].cards;
            const AllHolds holds = evaluator.HoldsByMask(cards);
            int64_t best = 0;
            for (unsigned held = 0; held < kHoldCount; ++held) {
                const HoldValue& h = holds[held];
                m_values[d][held] = h.winSum * (m_scale / h.draws);
                best = std::max(best, m_values[d][held]);
            }
            m_best[d] = best;
            const int64_t dealt = m_values[d][kAllFive];
            // dealt > 0 keeps a hand that pays nothing from counting when the straight-flush win
            // is 0.
            m_keptWhole[d] = dealt > 0 && dealt >= straightFlush && dealt == best ? 1 : 0;
            const DealPatterns patterns = PatternsOf(m_rules, cards);
            // Each thread writes only its own deal rows and its own parts[part], so the threads
            // share no written state.
            for (std::size_t level = 0; level < kPatternLevels; ++level)
                AddChoices(patterns[level], cards, m_values[d], parts[part][level]);
        }
    });

    // One numbering of the patterns per level, then the parts' choices in deal order.
    for (std::size_t level = 0; level < kPatternLevels; ++level) {
        Level& merged = m_levels[level];
        LevelPart numbering;
        merged.firsts.push_back(0);
        // Merging parts in order keeps the choices in deal order, because part p holds the p-th
        // ascending range of deals.
        for (std::array<LevelPart, kPatternLevels>& part : parts) {
            LevelPart& p = part[level];
            std::vector<uint16_t> renumber(p.patterns.size());
            for (std::size_t i = 0; i < p.patterns.size(); ++i)
                renumber[i] = numbering.NumberOf(p.patterns[i]);
            for (PatternChoice choice : p.choices) {
                choice.pattern = renumber[choice.pattern];
                merged.choices.push_back(choice);
            }
            for (const uint32_t count : p.counts)
                merged.firsts.push_back(merged.firsts.back() + count);
        }
        merged.patterns = std::move(numbering.patterns);
    }

    for (std::size_t d = 0; d < m_classes.size(); ++d) {
        m_dealCount += m_classes[d].deals;
        m_perfectSum += m_best[d] * m_classes[d].deals;
    }
}

double StrategyDeals::Rate(int64_t weightedValues) const
{
    // Weighted values divided by m_scale · deals · coins give the return per credit bet. Long
    // double keeps the large product from losing precision.
    return static_cast<double>(static_cast<long double>(weightedValues) /
                               (static_cast<long double>(m_scale) * static_cast<long double>(m_dealCount) *
                                static_cast<long double>(m_coins)));
}

double StrategyDeals::PerfectRate() const
{
    return Rate(m_perfectSum);
}

}  // namespace qn
