#include "strategy/StrategyGenerator.h"

#include "strategy/SplitWork.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace qn {
namespace {

constexpr int kAbsent = -1;
constexpr uint32_t kNoChoice = std::numeric_limits<uint32_t>::max();
constexpr int64_t kNeeded = std::numeric_limits<int64_t>::max();  // the cost of dropping a last resort
constexpr int kMaxPasses = 12;
constexpr int kMaxRepairs = 8;

// A deal that contains a pattern: the pattern's choice there and the values of its holds under
// each rule for several matches, [0] the higher cards kept, [1] the lower. Kept beside the
// pattern so that measuring its line reads its deals in one sweep.
struct PatternDeal {
    uint32_t deal;
    uint32_t choice;
    std::array<int64_t, 2> values;
};

// What a search knows of the deals and never changes: shared by the copies of a search that run
// side by side.
struct SearchDeals {
    std::vector<HoldPattern> patterns;  // those of every level searched, coarsest first
    std::vector<int> parent;            // by pattern: the coarser pattern it falls inside, or kAbsent
    std::vector<uint32_t> firsts;       // deal d's choices: choices[firsts[d] .. firsts[d + 1])
    std::vector<PatternChoice> choices;
    std::vector<int> everyPattern;                   // the starting order of the search from every pattern
    // By pattern: it has the fields of a coarser one searched before it, and fewer deals ("2
    // unsuited high cards, no ace" beside "2 unsuited high cards").
    std::vector<bool> alike;
    std::vector<std::vector<PatternDeal>> dealsWith;  // by pattern: the deals containing it
};

// How the table plays a deal: the choices of its top and second line (or kNoChoice), their
// patterns and worths. Kept up to date with every change of the table, so that measuring a line
// looks only at the deals it is in, and each of them once.
struct PlayedDeal {
    uint32_t top = kNoChoice;
    uint32_t second = kNoChoice;
    int32_t weight = 0;  // the deals of its class
    // The value below which a hold breaks the deal's hand kept whole; the lowest value when the
    // deal has none.
    int64_t keptBest = std::numeric_limits<int64_t>::min();
    uint16_t topPattern = 0;
    uint16_t secondPattern = 0;
    int64_t topWorth = 0;
    int64_t secondWorth = 0;
};

// The table being searched: pattern numbers of one level, top line first.
class TableSearch {
public:
    // Lines may be patterns of any level from `coarsest` to `finest`: a coarse line where the
    // details do not matter, fine ones where they do.
    TableSearch(const StrategyDeals& deals, PatternLevel coarsest, PatternLevel finest, std::stop_token stop)
        : m_deals(deals), m_finest(finest), m_stop(std::move(stop))
    {
        auto fixed = std::make_shared<SearchDeals>();
        SearchDeals& f = *fixed;
        f.firsts.push_back(0);
        // A finer level's pattern that a coarser level already has (a made hand, a pair) is
        // searched once, at the coarser level. The same fields alone do not make it the same:
        // a field the finer level reads as 0 ("2 unsuited high cards, no ace") is one the coarser
        // level clears for every hold, so it is the same pattern only where it is in as many deals.
        constexpr uint64_t kWithoutLevel = ~(uint64_t{3} << 38);
        std::unordered_map<uint64_t, std::vector<std::size_t>> seen;  // fields → the deals containing each
        std::vector<std::vector<int>> numbers;  // by level and pattern: the searched number, or kAbsent
        for (int level = 0; level <= static_cast<int>(finest); ++level) {
            const StrategyDeals::Level& l = deals.level(static_cast<PatternLevel>(level));
            numbers.emplace_back();
            if (level < static_cast<int>(coarsest)) {
                numbers.back().assign(l.patterns.size(), kAbsent);
                continue;
            }
            std::vector<std::size_t> dealCounts(l.patterns.size());
            for (const PatternChoice& choice : l.choices)
                ++dealCounts[choice.pattern];
            for (std::size_t i = 0; i < l.patterns.size(); ++i) {
                const HoldPattern p = l.patterns[i];
                std::vector<std::size_t>& alike = seen[p.bits & kWithoutLevel];
                const bool own = std::ranges::find(alike, dealCounts[i]) == alike.end();
                numbers.back().push_back(own ? static_cast<int>(f.patterns.size()) : kAbsent);
                if (own) {
                    f.patterns.push_back(p);
                    f.alike.push_back(!alike.empty());
                    alike.push_back(dealCounts[i]);
                }
            }
        }
        for (std::size_t d = 0; d < deals.size(); ++d) {
            for (std::size_t level = 0; level < numbers.size(); ++level) {
                const StrategyDeals::Level& l = deals.level(static_cast<PatternLevel>(level));
                for (uint32_t c = l.firsts[d]; c < l.firsts[d + 1]; ++c) {
                    PatternChoice choice = l.choices[c];
                    const int number = numbers[level][choice.pattern];
                    if (number == kAbsent)
                        continue;
                    choice.pattern = static_cast<uint16_t>(number);
                    f.choices.push_back(choice);
                }
            }
            f.firsts.push_back(static_cast<uint32_t>(f.choices.size()));
        }
        // A dealt hand kept whole that a table breaks costs more than any table can lose
        // otherwise: the search never keeps such a table while another is at hand. Bounded so
        // that the sums of the search stay within 64 bits.
        int64_t keptWeight = 0;
        for (std::size_t d = 0; d < deals.size(); ++d)
            keptWeight += deals.keptWhole(d) ? deals.deal(d).deals : 0;
        constexpr int64_t kSumLimit = int64_t{1} << 61;
        m_breakPenalty = std::min(deals.perfectSum() + 1, kSumLimit / std::max<int64_t>(keptWeight, 1));
        m_position.assign(f.patterns.size(), kAbsent);
        m_keepLowest.assign(f.patterns.size(), false);
        f.dealsWith.resize(f.patterns.size());
        m_played.resize(m_deals.size());
        for (std::size_t d = 0; d < m_deals.size(); ++d) {
            m_played[d].weight = m_deals.deal(d).deals;
            if (m_deals.keptWhole(d))
                m_played[d].keptBest = m_deals.best(d);
        }

        std::vector<double> weighted(f.patterns.size());
        std::vector<double> weights(f.patterns.size());
        for (std::size_t d = 0; d < m_deals.size(); ++d)
            for (uint32_t c = f.firsts[d]; c < f.firsts[d + 1]; ++c) {
                const PatternChoice& choice = f.choices[c];
                f.dealsWith[choice.pattern].push_back({static_cast<uint32_t>(d), c, {m_deals.value(d, choice.highest), m_deals.value(d, choice.lowest)}});
                weighted[choice.pattern] += static_cast<double>(m_deals.value(d, choice.highest)) * m_deals.deal(d).deals;
                weights[choice.pattern] += m_deals.deal(d).deals;
            }
        // Each pattern's parent: the pattern of the next coarser level it falls inside.
        std::unordered_map<uint64_t, int> numberOf;
        for (std::size_t p = 0; p < f.patterns.size(); ++p)
            numberOf.try_emplace(f.patterns[p].bits, static_cast<int>(p));
        f.parent.assign(f.patterns.size(), kAbsent);
        for (std::size_t p = 0; p < f.patterns.size(); ++p) {
            const int level = static_cast<int>(f.patterns[p].level());
            if (level == static_cast<int>(coarsest))
                continue;
            // A pattern a coarser level also has was searched there, under that level's number.
            for (int up = level - 1; up >= static_cast<int>(coarsest) && f.parent[p] == kAbsent; --up) {
                const HoldPattern parent = CoarserPattern(deals.rules(), f.patterns[p], static_cast<PatternLevel>(up));
                if (const auto it = numberOf.find(parent.bits); it != numberOf.end() && it->second != static_cast<int>(p))
                    f.parent[p] = it->second;
            }
        }
        f.everyPattern.resize(f.patterns.size());
        std::iota(f.everyPattern.begin(), f.everyPattern.end(), 0);
        std::ranges::stable_sort(f.everyPattern, std::greater<>(), [&](int p) { return weighted[static_cast<std::size_t>(p)] / weights[static_cast<std::size_t>(p)]; });
        m_fixed = std::move(fixed);
    }

    // Every pattern, ordered by the mean value of the holds it makes.
    void StartFromEveryPattern()
    {
        std::vector<int> order;
        std::ranges::copy_if(m_fixed->everyPattern, std::back_inserter(order), [&](int p) { return Searchable(p); });
        Start(order);
    }

    // Patterns alike a coarser one are left out until this is called: lines a search from
    // every pattern needs only to settle the finer details.
    void LeaveOutAlike() { m_alikeToo = false; }
    void LetInAlike() { m_alikeToo = true; }

    // Only the patterns every deal contains (discarding everything, keeping the wild cards
    // alone); false when there are none.
    bool StartFromFallBacks()
    {
        std::vector<int> fallBacks;
        for (std::size_t p = 0; p < m_fixed->patterns.size(); ++p)
            if (m_fixed->dealsWith[p].size() == m_deals.size())
                fallBacks.push_back(static_cast<int>(p));
        Start(fallBacks);
        return !fallBacks.empty();
    }

    // Adds, one at a time, the pattern that gains most at its best place, each followed by a
    // pass of moves, up to `maxLines` or until none gains. A pattern's gain is measured again
    // only when its last measure leads the others: a line let in rarely makes another gain more.
    void Grow(int maxLines)
    {
        std::vector<std::pair<int64_t, int>> gains;  // a heap of the last measures
        for (std::size_t p = 0; p < m_fixed->patterns.size(); ++p)
            if (CanJoin(p))
                if (const int64_t gain = BestPlace(static_cast<int>(p)).second; gain > 0)
                    gains.emplace_back(gain, static_cast<int>(p));
        std::ranges::make_heap(gains);
        while (static_cast<int>(m_order.size()) < maxLines && !gains.empty()) {
            std::ranges::pop_heap(gains);
            const int p = gains.back().second;
            gains.pop_back();
            const auto [place, gain] = BestPlace(p);
            if (gain <= 0)
                continue;
            if (!gains.empty() && gain < gains.front().first) {
                gains.emplace_back(gain, p);
                std::ranges::push_heap(gains);
                continue;
            }
            Insert(p, place);
            Improve(1);
            ChooseRules();
        }
    }

    // Lets in each line of the coarsest level where, with the lines it makes free dropped, the
    // table is shorter and loses no more; true when one came in.
    bool Merge()
    {
        bool merged = false;
        for (std::size_t p = 0; p < m_fixed->patterns.size(); ++p) {
            if (!CanJoin(p) || m_fixed->patterns[p].level() != m_fixed->patterns.front().level())
                continue;
            const auto [place, gain] = BestPlace(static_cast<int>(p));
            if (gain < 0)
                continue;
            const Snapshot before = Save();
            Insert(static_cast<int>(p), place);
            DropFree();
            if (m_order.size() < before.order.size())
                merged = true;
            else
                Restore(before);
        }
        return merged;
    }

    // Replaces each line that loses by the lines of the next finer level inside it, each at its
    // best place, where that loses less once the free ones are dropped and the table is cut back
    // to size. One line's details rarely pay alone: a broad line is only worth splitting whole.
    bool Refine(int maxLines)
    {
        bool refined = false;
        // Only a line that loses can gain by splitting.
        std::vector<int64_t> losing(m_fixed->patterns.size());
        ForEachPlayedDeal([&](std::size_t d, const PatternChoice& top, const PatternChoice*) {
            losing[top.pattern] += (m_deals.best(d) - ValueOf(d, top)) * m_played[d].weight;
        });
        for (const int p : std::vector<int>(m_order)) {
            if (m_position[static_cast<std::size_t>(p)] == kAbsent || m_fixed->patterns[static_cast<std::size_t>(p)].level() == m_finest ||
                losing[static_cast<std::size_t>(p)] == 0)
                continue;
            std::vector<int> children;
            for (const int c : m_fixed->everyPattern)
                if (m_position[static_cast<std::size_t>(c)] == kAbsent && m_fixed->parent[static_cast<std::size_t>(c)] == p && Searchable(c))
                    children.push_back(c);
            if (children.empty())
                continue;
            const int64_t before = Loss();
            const Snapshot saved = Save();
            // The line itself stays under its children, for the deals where its pattern is also
            // the finer level's; it goes when it decides nothing more.
            const int place = m_position[static_cast<std::size_t>(p)];
            m_order.insert(m_order.begin() + place, children.begin(), children.end());
            Recount();
            for (const int c : children)
                MoveToBestPlace(c);
            DropFree();
            if (static_cast<int>(m_order.size()) > maxLines)
                Shrink(maxLines);
            if (Loss() < before)
                refined = true;
            else
                Restore(saved);
        }
        return refined;
    }

    // What the table loses against perfect play; a deal it leaves undecided loses all it is worth.
    int64_t Loss() const
    {
        int64_t loss = m_deals.perfectSum();
        for (const PlayedDeal& played : m_played)
            if (played.top != kNoChoice)
                loss -= played.topWorth * played.weight;
        return loss;
    }

    // A table and how it plays every deal: restoring a table costs a copy, not a new count.
    struct Snapshot {
        std::vector<int> order;
        std::vector<bool> keepLowest;
        bool guardKept = false;
        std::vector<PlayedDeal> played;
    };
    Snapshot Save() const { return {m_order, m_keepLowest, m_guardKept, m_played}; }
    void Restore(const Snapshot& snapshot)
    {
        m_order = snapshot.order;
        m_keepLowest = snapshot.keepLowest;
        if (snapshot.guardKept == m_guardKept) {
            m_played = snapshot.played;
            Renumber();
        } else {
            Recount();  // worths of the other rule
        }
    }

    void Improve(int passes)
    {
        for (int pass = 0; pass < passes; ++pass) {
            bool moved = false;
            for (const int p : std::vector<int>(m_order))
                moved = MoveToBestPlace(p) || moved;
            if (!moved)
                return;
        }
    }

    // Sets each line's rule for several matches to the one that loses less; true when one changed.
    bool ChooseRules()
    {
        std::vector<int64_t> lowerGains(m_fixed->patterns.size());
        ForEachPlayedDeal([&](std::size_t d, const PatternChoice& top, const PatternChoice*) {
            lowerGains[top.pattern] += (Worth(d, top.lowest) - Worth(d, top.highest)) * m_played[d].weight;
        });
        bool changed = false;
        for (std::size_t p = 0; p < lowerGains.size(); ++p) {
            // A paying hand keeps all the cards that make it: the most cards, never the fewest.
            const HoldPattern pattern = m_fixed->patterns[p];
            const bool lowest = lowerGains[p] > 0 && pattern.kind() != HoldKind::MadeHand && !pattern.wholeGroup();
            changed = changed || lowest != m_keepLowest[p];
            m_keepLowest[p] = lowest;
        }
        if (changed)
            SetPlayedWorths();
        return changed;
    }

    void Shrink(int maxLines)
    {
        DropUnused();
        while (true) {
            const std::vector<int64_t> costs = DropCosts();
            const auto cheapest = std::ranges::min_element(costs);
            if (*cheapest >= 0 && static_cast<int>(m_order.size()) <= maxLines)
                return;
            if (*cheapest == kNeeded)
                return;  // only the last resorts are left
            // Far above the limit, several of the cheapest go at once; each batch is followed by
            // one pass of moves.
            const std::size_t excess = m_order.size() > static_cast<std::size_t>(maxLines) ? m_order.size() - static_cast<std::size_t>(maxLines) : 0;
            const std::size_t batch = *cheapest < 0 ? 1 : std::max<std::size_t>(1, excess / 3);
            std::vector<std::size_t> places(costs.size());
            std::iota(places.begin(), places.end(), 0);
            // Among lines that cost the same, those deciding fewer deals go first: a broad line
            // that does the work of several narrow ones stays.
            const std::vector<int64_t> decided = DecidedWeights();
            std::ranges::partial_sort(places, places.begin() + static_cast<std::ptrdiff_t>(batch), {},
                                      [&](std::size_t i) { return std::pair(costs[i], decided[i]); });
            std::vector<int> dropped;
            for (std::size_t i = 0; i < batch; ++i)
                dropped.push_back(m_order[places[i]]);
            for (const int p : dropped)
                Drop(p);
            Improve(1);
            DropUnused();
        }
    }

    // Lets each pattern outside the table in where it gains more than the cheapest line costs
    // (or, below the size limit, where it gains at all); true when one came in.
    bool SwapIn(int maxLines)
    {
        bool swapped = false;
        std::vector<int64_t> costs = DropCosts();
        for (std::size_t p = 0; p < m_fixed->patterns.size(); ++p) {
            if (!CanJoin(p))
                continue;
            const auto [place, gain] = BestPlace(static_cast<int>(p));
            const bool room = static_cast<int>(m_order.size()) < maxLines;
            const auto cheapest = std::ranges::min_element(costs);
            if (room ? gain <= 0 : (*cheapest == kNeeded || gain <= *cheapest))
                continue;
            Insert(static_cast<int>(p), place);
            if (!room)
                Drop(m_order[static_cast<std::size_t>(cheapest - costs.begin()) + (cheapest - costs.begin() >= place ? 1 : 0)]);
            costs = DropCosts();
            swapped = true;
        }
        return swapped;
    }

    // Puts, above the line that breaks a hand kept whole, the coarsest made-hand line that keeps
    // it (above the beginner's level unless `level` is the beginner's), until none is broken; from then on the search keeps
    // every such hand. The search runs free of that rule first: it finds better tables unbound,
    // and a few made-hand lines then mend them.
    void GuardKeptHands(PatternLevel level)
    {
        m_guardKept = true;
        SetPlayedWorths();
        for (int round = 0; round < kMaxRepairs; ++round) {
            std::vector<std::pair<int, int>> inserts;  // pattern, above the line of this pattern
            ForEachPlayedDeal([&](std::size_t d, const PatternChoice& top, const PatternChoice*) {
                if (!m_deals.keptWhole(d) || ValueOf(d, top) >= m_deals.best(d))
                    return;
                const PatternChoice* mend = nullptr;
                for (uint32_t c = m_fixed->firsts[d]; c < m_fixed->firsts[d + 1]; ++c) {
                    const PatternChoice& choice = m_fixed->choices[c];
                    const HoldPattern p = m_fixed->patterns[choice.pattern];
                    if (p.kind() != HoldKind::MadeHand || m_deals.value(d, choice.highest) < m_deals.best(d) || (level != PatternLevel::Beginner && p.level() == PatternLevel::Beginner))
                        continue;
                    if (!mend || p.level() < m_fixed->patterns[mend->pattern].level())
                        mend = &choice;
                }
                if (mend && std::ranges::find(inserts, mend->pattern, &std::pair<int, int>::first) == inserts.end())
                    inserts.emplace_back(mend->pattern, top.pattern);
            });
            if (inserts.empty())
                return;
            for (const auto& [p, above] : inserts) {
                if (m_position[static_cast<std::size_t>(p)] != kAbsent)
                    Drop(p);
                Insert(p, m_position[static_cast<std::size_t>(above)]);
            }
        }
    }

    // The `count` lines whose loss costs least, cheapest first (never a last resort).
    std::vector<int> CheapestLines(std::size_t count) const
    {
        const std::vector<int64_t> costs = DropCosts();
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < costs.size(); ++i)
            if (costs[i] != kNeeded)
                places.push_back(i);
        std::ranges::sort(places, {}, [&](std::size_t i) { return costs[i]; });
        std::vector<int> lines;
        for (std::size_t i = 0; i < std::min(count, places.size()); ++i)
            lines.push_back(m_order[places[i]]);
        return lines;
    }

    // Takes out the line of pattern `p`, if the table has one.
    void Remove(int p)
    {
        if (m_position[static_cast<std::size_t>(p)] != kAbsent)
            Drop(p);
    }

    const std::vector<int>& order() const { return m_order; }
    bool keepLowest(int p) const { return m_keepLowest[static_cast<std::size_t>(p)]; }
    HoldPattern pattern(int p) const { return m_fixed->patterns[static_cast<std::size_t>(p)]; }

private:
    void Start(const std::vector<int>& order)
    {
        m_order = order;
        m_keepLowest.assign(m_fixed->patterns.size(), false);
        Recount();
    }

    bool Searchable(int p) const { return m_alikeToo || !m_fixed->alike[static_cast<std::size_t>(p)]; }
    // A pattern not in the table that some deal holds and the search may take in now.
    bool CanJoin(std::size_t p) const
    {
        return m_position[p] == kAbsent && !m_fixed->dealsWith[p].empty() && Searchable(static_cast<int>(p));
    }

    void Renumber()
    {
        std::ranges::fill(m_position, kAbsent);
        for (std::size_t i = 0; i < m_order.size(); ++i)
            m_position[static_cast<std::size_t>(m_order[i])] = static_cast<int>(i);
    }

    // A hold's value to the search: its value, less the penalty where it breaks a hand kept whole.
    int64_t Worth(std::size_t d, unsigned held) const
    {
        const int64_t value = m_deals.value(d, held);
        return m_guardKept && m_deals.keptWhole(d) && value < m_deals.best(d) ? value - m_breakPenalty : value;
    }

    // The same worth from a hold's value and the deal's record, without reading the deal's values.
    int64_t Worth(int64_t value, const PlayedDeal& played) const
    {
        return m_guardKept && value < played.keptBest ? value - m_breakPenalty : value;
    }

    int64_t ValueOf(std::size_t d, const PatternChoice& choice) const
    {
        return Worth(d, m_keepLowest[choice.pattern] ? choice.lowest : choice.highest);
    }

    // The top two lines' worths of every deal, after the penalty or the rules changed.
    void SetPlayedWorths()
    {
        for (std::size_t d = 0; d < m_played.size(); ++d)
            SetPlayedWorths(d);
    }

    void SetPlayedWorths(std::size_t d)
    {
        PlayedDeal& played = m_played[d];
        if (played.top != kNoChoice)
            played.topWorth = ValueOf(d, m_fixed->choices[played.top]);
        if (played.second != kNoChoice)
            played.secondWorth = ValueOf(d, m_fixed->choices[played.second]);
    }

    // Calls visit(deal, top choice, second choice or null) for every deal the table decides.
    template <typename Visit>
    void ForEachPlayedDeal(Visit visit) const
    {
        for (std::size_t d = 0; d < m_deals.size(); ++d)
            if (m_played[d].top != kNoChoice)
                visit(d, m_fixed->choices[m_played[d].top], m_played[d].second == kNoChoice ? nullptr : &m_fixed->choices[m_played[d].second]);
    }

    // Finds deal d's top two lines again from all its choices.
    void Rescan(std::size_t d)
    {
        uint32_t top = kNoChoice;
        uint32_t second = kNoChoice;
        for (uint32_t c = m_fixed->firsts[d]; c < m_fixed->firsts[d + 1]; ++c) {
            const int position = m_position[m_fixed->choices[c].pattern];
            if (position == kAbsent)
                continue;
            if (top == kNoChoice || position < m_position[m_fixed->choices[top].pattern]) {
                second = top;
                top = c;
            } else if (second == kNoChoice || position < m_position[m_fixed->choices[second].pattern]) {
                second = c;
            }
        }
        PlayedDeal& played = m_played[d];
        played.top = top;
        played.second = second;
        if (top != kNoChoice)
            played.topPattern = m_fixed->choices[top].pattern;
        if (second != kNoChoice)
            played.secondPattern = m_fixed->choices[second].pattern;
        SetPlayedWorths(d);
    }

    // Positions and every deal's top two lines, after the table changed in several places.
    void Recount()
    {
        Renumber();
        for (std::size_t d = 0; d < m_deals.size(); ++d)
            Rescan(d);
    }

    // Positions and the top two lines of the deals with `p`, after `p` alone came in, went or
    // moved: the other lines keep their order, so only those deals can change.
    void Reseat(int p)
    {
        Renumber();
        const int position = m_position[static_cast<std::size_t>(p)];
        const bool lowest = m_keepLowest[static_cast<std::size_t>(p)];
        for (const PatternDeal& entry : m_fixed->dealsWith[static_cast<std::size_t>(p)]) {
            PlayedDeal& played = m_played[entry.deal];
            if (played.top == entry.choice || played.second == entry.choice) {
                Rescan(entry.deal);
            } else if (position != kAbsent) {
                if (played.top == kNoChoice || position < m_position[played.topPattern]) {
                    played.second = played.top;
                    played.secondPattern = played.topPattern;
                    played.secondWorth = played.topWorth;
                    played.top = entry.choice;
                    played.topPattern = static_cast<uint16_t>(p);
                    played.topWorth = Worth(entry.values[lowest ? 1 : 0], played);
                } else if (played.second == kNoChoice || position < m_position[played.secondPattern]) {
                    played.second = entry.choice;
                    played.secondPattern = static_cast<uint16_t>(p);
                    played.secondWorth = Worth(entry.values[lowest ? 1 : 0], played);
                }
            }
        }
    }

    // The place of `p` (an index into the table without it) where the table loses least, and
    // what it gains there over leaving `p` out.
    std::pair<int, int64_t> BestPlace(int p) const
    {
        // Every step of the search measures places: the place to heed a request to stop.
        if (m_stop.stop_requested())
            throw StrategyStopped();
        const int own = m_position[static_cast<std::size_t>(p)];
        const int size = static_cast<int>(m_order.size()) - (own == kAbsent ? 0 : 1);
        std::vector<int64_t> gains(static_cast<std::size_t>(size) + 1);
        const std::size_t rule = m_keepLowest[static_cast<std::size_t>(p)] ? 1 : 0;
        for (const PatternDeal& entry : m_fixed->dealsWith[static_cast<std::size_t>(p)]) {
            // The best rival is the top line, or the second where `p` itself is the top.
            const PlayedDeal& played = m_played[entry.deal];
            const bool mineOnTop = played.top == entry.choice;
            if ((mineOnTop ? played.second : played.top) == kNoChoice)
                continue;  // the pattern decides this deal wherever it stands
            int rivalPlace = m_position[mineOnTop ? played.secondPattern : played.topPattern];
            if (own != kAbsent && rivalPlace > own)
                --rivalPlace;
            const int64_t rivalWorth = mineOnTop ? played.secondWorth : played.topWorth;
            gains[static_cast<std::size_t>(rivalPlace)] += (Worth(entry.values[rule], played) - rivalWorth) * played.weight;
        }
        // Standing at place q, the pattern wins every deal whose best rival stands at q or below.
        int bestPlace = own == kAbsent ? size : own;
        int64_t running = 0;
        int64_t best = std::numeric_limits<int64_t>::min();
        std::vector<int64_t> atPlace(static_cast<std::size_t>(size) + 1);
        for (int q = size; q >= 0; --q) {
            running += gains[static_cast<std::size_t>(q)];
            atPlace[static_cast<std::size_t>(q)] = running;
        }
        const int64_t stay = atPlace[static_cast<std::size_t>(bestPlace)];
        best = stay;
        for (int q = 0; q <= size; ++q)
            if (atPlace[static_cast<std::size_t>(q)] > best) {
                best = atPlace[static_cast<std::size_t>(q)];
                bestPlace = q;
            }
        return {bestPlace, best};
    }

    bool MoveToBestPlace(int p)
    {
        const int own = m_position[static_cast<std::size_t>(p)];
        const int place = BestPlace(p).first;
        if (place == own)
            return false;
        m_order.erase(m_order.begin() + own);
        Insert(p, place);
        return true;
    }

    void Insert(int p, int place)
    {
        m_order.insert(m_order.begin() + place, p);
        Reseat(p);
    }

    void Drop(int p)
    {
        m_order.erase(m_order.begin() + m_position[static_cast<std::size_t>(p)]);
        Reseat(p);
    }

    // What dropping each line (by place) would cost: the loss of its deals going to their next
    // line; negative where the next line plays them better.
    std::vector<int64_t> DropCosts() const
    {
        std::vector<int64_t> costs(m_order.size());
        for (const PlayedDeal& played : m_played) {
            if (played.top == kNoChoice)
                continue;
            int64_t& cost = costs[static_cast<std::size_t>(m_position[played.topPattern])];
            if (played.second == kNoChoice)
                cost = kNeeded;
            else if (cost != kNeeded)
                cost += (played.topWorth - played.secondWorth) * played.weight;
        }
        return costs;
    }

    // Drops, one at a time, the lines whose deals the next line plays as well or better.
    void DropFree()
    {
        while (true) {
            const std::vector<int64_t> costs = DropCosts();
            const auto cheapest = std::ranges::min_element(costs);
            if (cheapest == costs.end() || *cheapest > 0)
                return;
            Drop(m_order[static_cast<std::size_t>(cheapest - costs.begin())]);
        }
    }

    // How many deals each line (by place) decides.
    std::vector<int64_t> DecidedWeights() const
    {
        std::vector<int64_t> decided(m_order.size());
        for (const PlayedDeal& played : m_played)
            if (played.top != kNoChoice)
                decided[static_cast<std::size_t>(m_position[played.topPattern])] += played.weight;
        return decided;
    }

    // Drops every line that decides no deal: nothing changes for any deal.
    void DropUnused()
    {
        std::vector<bool> used(m_fixed->patterns.size());
        for (const PlayedDeal& played : m_played)
            if (played.top != kNoChoice)
                used[played.topPattern] = true;
        std::vector<int> unused;
        for (const int p : m_order)
            if (!used[static_cast<std::size_t>(p)])
                unused.push_back(p);
        if (unused.empty())
            return;
        std::erase_if(m_order, [&](int p) { return !used[static_cast<std::size_t>(p)]; });
        Renumber();
        // No deal's top line went, only some deals' second.
        for (const int p : unused)
            for (const PatternDeal& entry : m_fixed->dealsWith[static_cast<std::size_t>(p)])
                if (m_played[entry.deal].second == entry.choice)
                    Rescan(entry.deal);
    }

    const StrategyDeals& m_deals;
    PatternLevel m_finest;
    std::stop_token m_stop;
    int64_t m_breakPenalty = 0;
    bool m_guardKept = false;  // the penalty applies
    bool m_alikeToo = true;    // patterns alike a coarser one are searched
    std::shared_ptr<const SearchDeals> m_fixed;
    std::vector<int> m_order;
    std::vector<int> m_position;  // by pattern: its line, or kAbsent
    std::vector<bool> m_keepLowest;
    std::vector<PlayedDeal> m_played;                   // by deal
};

// Lets in the patterns that gain more than the cheapest line costs, each line to its best place,
// until nothing changes.
void Polish(TableSearch& search, int maxLines)
{
    // Lines can trade places with each other round after round, each swap measured as a gain:
    // a table met before ends the polish.
    std::vector<std::vector<int>> seen{search.order()};
    for (int round = 0; round < kMaxPasses; ++round) {
        const bool swapped = search.SwapIn(maxLines);
        search.Improve(kMaxPasses);
        const bool ruled = search.ChooseRules();
        if (!swapped && !ruled)
            break;
        search.Shrink(maxLines);
        if (std::ranges::find(seen, search.order()) != seen.end())
            break;
        seen.push_back(search.order());
    }
}

// Takes out each line in turn, cheapest first, and lets the table settle without it: a line that
// stands where another would do more blocks every single move. Keeps what loses less. Every line,
// not only the cheapest few: a costly line in the wrong place is what holds some tables back.
void Kick(TableSearch& search, int maxLines)
{
    for (const int p : search.CheapestLines(static_cast<std::size_t>(maxLines))) {
        const int64_t before = search.Loss();
        const TableSearch::Snapshot saved = search.Save();
        search.Remove(p);
        Polish(search, maxLines);
        if (search.Loss() >= before)
            search.Restore(saved);
    }
}

// From every pattern down to the size limit; then broad lines let in where they make narrow
// ones free.
void SearchDown(TableSearch& search, int maxLines)
{
    search.StartFromEveryPattern();
    search.Improve(kMaxPasses);
    search.ChooseRules();
    search.Improve(kMaxPasses);
    search.Shrink(maxLines);
    Polish(search, maxLines);
    for (int round = 0; round < kMaxPasses && search.Merge(); ++round)
        Polish(search, maxLines);
    for (int round = 0; round < kMaxPasses && search.Refine(maxLines); ++round)
        Polish(search, maxLines);
}

// Up from the fall-backs, the line that gains most first.
void SearchUp(TableSearch& search, int maxLines)
{
    search.Grow(maxLines);
    Polish(search, maxLines);
}

// Mends the hands kept whole that the table breaks, then searches on under that rule.
// `kick`: then takes out the cheapest lines one by one, as the middle-sized tables gain by it
// most (seconds, so not for every tier).
void GuardKeptHands(TableSearch& search, PatternLevel level, int maxLines, bool kick)
{
    search.GuardKeptHands(level);
    search.Improve(kMaxPasses);
    search.Shrink(maxLines);
    Polish(search, maxLines);
    for (int round = 0; round < kMaxPasses && search.Refine(maxLines); ++round)
        Polish(search, maxLines);
    if (kick)
        Kick(search, maxLines);
}

}  // namespace

StrategyTable GenerateStrategy(const StrategyDeals& deals, StrategyTier tier, std::stop_token stop)
{
    const PatternLevel level = LevelOf(tier);
    const bool wild = deals.rules().deucesWild() || deals.rules().joker();
    TableSearch search(deals, PatternLevel::Beginner, wild ? std::max(level, PatternLevel::Standard) : level,
                       std::move(stop));
    // For the shortest tables two searches, down from every pattern and up from the fall-backs,
    // end in different tables: they run side by side and the one that loses less is kept. For
    // longer ones the search down wins.
    TableSearch grown = search;
    const bool grow = tier == StrategyTier::Beginner && grown.StartFromFallBacks();
    RunParts(grow ? 2 : 1, [&](std::size_t part) {
        if (part == 0 && tier != StrategyTier::Beginner) {
            // Longer tables settle first on the patterns without a coarser twin, then take in the
            // twins ("2 unsuited high cards, no ace") where they gain: searched from the start,
            // the twins lead some tables astray.
            search.LeaveOutAlike();
            SearchDown(search, MaxLines(tier));
            search.LetInAlike();
            Polish(search, MaxLines(tier));
        } else if (part == 0)
            SearchDown(search, MaxLines(tier));
        else
            SearchUp(grown, MaxLines(tier));
    });
    if (grow && grown.Loss() < search.Loss())
        search.Restore(grown.Save());
    // The hands kept whole, mended by the beginner's one line or, in a wild game's beginner table
    // (whose search reaches the next level), also by the lines of each wild count: the better kept.
    const bool twoMends = tier == StrategyTier::Beginner && wild;
    std::optional<TableSearch> finer;
    if (twoMends)
        finer.emplace(search);
    RunParts(twoMends ? 2 : 1, [&](std::size_t part) {
        TableSearch& s = part == 0 ? search : *finer;
        GuardKeptHands(s, part == 0 && tier == StrategyTier::Beginner ? PatternLevel::Beginner : PatternLevel::Standard,
                       MaxLines(tier), tier == StrategyTier::Standard);
    });
    if (finer && finer->Loss() < search.Loss())
        search.Restore(finer->Save());

    StrategyTable table;
    table.type = deals.type();
    table.coins = deals.coins();
    table.pays = deals.pays();
    table.tier = tier;
    for (const int p : search.order()) {
        StrategyLine line;
        line.pattern = search.pattern(p);
        line.keepLowest = search.keepLowest(p);
        line.text = LineText(deals.rules(), line.pattern, line.keepLowest);
        table.lines.push_back(line);
    }
    // A deal holding wild cards keeps them all, so lines of different wild counts never meet in
    // one deal: grouping them into sections, most wild cards first, changes no decision. A line
    // that counts wild cards as what they stand for belongs to every section, so such a table
    // stays in one list.
    const bool sectioned = std::ranges::none_of(table.lines, [](const StrategyLine& l) { return l.pattern.level() == PatternLevel::Beginner; });
    if (wild && sectioned)
        std::ranges::stable_sort(table.lines, std::greater<>(), [](const StrategyLine& l) { return l.pattern.wilds(); });

    const StrategyResult result = EvaluateStrategy(table, deals);
    table.perfectReturn = result.perfectReturn;
    table.returnRate = result.returnRate;
    table.loss = result.loss;
    for (std::size_t i = 0; i < table.lines.size(); ++i)
        table.lines[i].loss = result.lineLoss[i];
    return table;
}

StrategyTable GenerateStrategy(GameType type, const HandTable& pays, StrategyTier tier, int coins)
{
    return GenerateStrategy(StrategyDeals(type, coins, pays), tier);
}

}  // namespace qn
