#include "strategy/DrawCounts.h"

#include "rules/Cards.h"
#include "strategy/SplitWork.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace qn {
namespace {

constexpr int kMaxDeck = DeckSize(kMostJokers);
constexpr int kHandSize = 5;

struct ChooseTable {
    std::array<std::array<int64_t, kHandSize + 2>, kMaxDeck + 2> value{};
    ChooseTable()
    {
        for (int n = 0; n <= kMaxDeck + 1; ++n) {
            value[n][0] = 1;
            for (int k = 1; k <= kHandSize + 1; ++k)
                value[n][k] = n == 0 ? 0 : value[n - 1][k - 1] + value[n - 1][k];
        }
    }
};
const ChooseTable kChoose;

// Calls visit(cards, index) for the k-sets of 0..n-1 with colex index in [begin, end), in order.
template <typename Visit>
void ForEachSet(int n, int k, int64_t begin, int64_t end, Visit visit)
{
    if (begin >= end)
        return;
    std::array<int, kHandSize> cards{};
    int64_t rest = begin;
    for (int j = k - 1; j >= 0; --j) {
        int c = j;
        while (kChoose.value[c + 1][j + 1] <= rest)
            ++c;
        cards[j] = c;
        rest -= kChoose.value[c][j + 1];
    }
    for (int64_t index = begin; index < end; ++index) {
        visit(cards.data(), index);
        // Next set in colex order: raise the lowest card that can move, reset those below it.
        int j = 0;
        while (j < k && cards[j] + 1 == (j + 1 < k ? cards[j + 1] : n))
            ++j;
        if (j == k)
            break;
        ++cards[j];
        for (int i = 0; i < j; ++i)
            cards[i] = i;
    }
}

// Calls visit(index) with the colex index of every (k+1)-set that adds one card to the sorted
// k-set `cards` of 0..n-1.
template <typename Visit>
void ForEachOneMore(const int* cards, int k, int n, Visit visit)
{
    // The added card x lands at position p (p cards below it): the cards below keep their
    // terms, x takes C(x, p+1) and the cards above move up one place.
    std::array<int64_t, kHandSize + 1> below{};
    std::array<int64_t, kHandSize + 1> above{};
    for (int p = 1; p <= k; ++p)
        below[p] = below[p - 1] + kChoose.value[cards[p - 1]][p];
    for (int p = k - 1; p >= 0; --p)
        above[p] = above[p + 1] + kChoose.value[cards[p]][p + 2];
    int p = 0;
    for (int x = 0; x < n; ++x) {
        if (p < k && cards[p] == x) {
            ++p;
            continue;
        }
        visit(below[p] + kChoose.value[x][p + 1] + above[p]);
    }
}

// Runs work(begin, end) over [0, count) split between this thread and one more.
template <typename Work>
void OnTwoThreads(int64_t count, Work work)
{
    const int64_t half = count / 2;
    RunParts(2, [&](std::size_t part) { part == 0 ? work(0, half) : work(half, count); });
}

// Fills `level` (kRankCodeCount counters per k-set) from the (k+1)-sets' counters: every hand
// containing a k-set contains 5-k of its (k+1)-supersets.
template <typename To, typename From>
void SumOneLevelUp(int n, int k, const std::vector<From>& upper, std::vector<To>& level)
{
    const int64_t sets = kChoose.value[n][k];
    level.assign(static_cast<std::size_t>(sets * kRankCodeCount), 0);
    const uint32_t sharing = static_cast<uint32_t>(kHandSize - k);
    ForEachSet(n, k, 0, sets, [&](const int* cards, int64_t index) {
        std::array<uint32_t, kRankCodeCount> sum{};
        ForEachOneMore(cards, k, n, [&](int64_t upperIndex) {
            const From* row = &upper[static_cast<std::size_t>(upperIndex * kRankCodeCount)];
            for (int r = 0; r < kRankCodeCount; ++r)
                sum[r] += row[r];
        });
        To* out = &level[static_cast<std::size_t>(index * kRankCodeCount)];
        for (int r = 0; r < kRankCodeCount; ++r)
            out[r] = static_cast<To>(sum[r] / sharing);
    });
}

}  // namespace

int64_t Choose(int n, int k)
{
    if (n < 0 || n > kMaxDeck + 1 || k < 0 || k > kHandSize + 1)
        throw std::out_of_range("Choose");
    return kChoose.value[n][k];
}

int64_t ColexIndex(const int* cards, int size)
{
    int64_t index = 0;
    for (int j = 0; j < size; ++j)
        index += kChoose.value[cards[j]][j + 1];
    return index;
}

namespace {

// Games of one family evaluate alike (only their pays differ), so they share one table, built
// when the family is first asked for. The lock covers only finding the family's entry: asking
// whether a table is built never waits for one being built.
struct FamilyTable {
    std::once_flag once;
    std::unique_ptr<const DrawCounts> table;
    std::atomic<bool> built{false};
};

FamilyTable& FamilyTableOf(const GameFamily& family)
{
    static std::mutex mutex;
    static std::map<const GameFamily*, FamilyTable> tables;
    const std::lock_guard<std::mutex> lock(mutex);
    return tables[&family];
}

}  // namespace

bool DrawCounts::IsBuilt(GameType type)
{
    return FamilyTableOf(*type->family).built.load();
}

const DrawCounts& DrawCounts::For(GameType type)
{
    FamilyTable& family = FamilyTableOf(*type->family);
    std::call_once(family.once, [&family, &type] {
        family.table = std::make_unique<const DrawCounts>(*type->family);
        family.built.store(true);
    });
    return *family.table;
}

DrawCounts::DrawCounts(const GameFamily& family)
    : m_rules(family.rules),
      m_deckSize(DeckSize(m_rules.jokers)),
      m_firstCode(FirstCardOfDeck(m_rules.jokers))
{
    const int n = m_deckSize;
    const int64_t hands = kChoose.value[n][kHandSize];
    m_rankOfHand.resize(static_cast<std::size_t>(hands));
    OnTwoThreads(hands, [&](int64_t begin, int64_t end) {
        ForEachSet(n, kHandSize, begin, end, [&](const int* cards, int64_t index) {
            FiveCards codes{};
            for (int i = 0; i < kHandSize; ++i)
                codes[static_cast<std::size_t>(i)] = static_cast<int16_t>(cards[i] + m_firstCode);
            m_rankOfHand[static_cast<std::size_t>(index)] =
                static_cast<uint8_t>(EvaluateHand(codes, m_rules).rank);
        });
    });

    const int64_t fourSets = kChoose.value[n][4];
    m_fourCounts.assign(static_cast<std::size_t>(fourSets * kRankCodeCount), 0);
    OnTwoThreads(fourSets, [&](int64_t begin, int64_t end) {
        ForEachSet(n, 4, begin, end, [&](const int* cards, int64_t index) {
            uint8_t* row = &m_fourCounts[static_cast<std::size_t>(index * kRankCodeCount)];
            ForEachOneMore(cards, 4, n, [&](int64_t hand) {
                ++row[m_rankOfHand[static_cast<std::size_t>(hand)]];
            });
        });
    });

    SumOneLevelUp(n, 3, m_fourCounts, m_threeCounts);
    SumOneLevelUp(n, 2, m_threeCounts, m_smallCounts[2]);
    SumOneLevelUp(n, 1, m_smallCounts[2], m_smallCounts[1]);
    SumOneLevelUp(n, 0, m_smallCounts[1], m_smallCounts[0]);
}

RankTally DrawCounts::HandsContaining(const int* cards, int size) const
{
    RankTally tally{};
    const auto index = static_cast<std::size_t>(ColexIndex(cards, size));
    const auto copyRow = [&](const auto& level) {
        const auto* row = &level[index * kRankCodeCount];
        for (int r = 0; r < kRankCodeCount; ++r)
            tally[static_cast<std::size_t>(r)] = static_cast<int32_t>(row[r]);
    };
    switch (size) {
    case 5: tally[m_rankOfHand[index]] = 1; break;
    case 4: copyRow(m_fourCounts); break;
    case 3: copyRow(m_threeCounts); break;
    case 2:
    case 1:
    case 0: copyRow(m_smallCounts[size]); break;
    default: throw std::out_of_range("DrawCounts: a hand has five cards");
    }
    return tally;
}

}  // namespace qn
