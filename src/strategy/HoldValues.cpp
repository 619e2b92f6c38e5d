/*
 * Values each of the 32 holds of a dealt hand exactly, in whole credits. WinsFor turns the pay
 * table into credits per hand-rank code. HoldsByMask asks the game's DrawCounts how many final
 * hands contain each subset of the deal, turns those counts by inclusion-exclusion into the hands
 * each hold ends in, and sums wins and squared wins over them. IsBetterHold orders the results
 * with integer arithmetic alone, and RankedHolds, ValueOf and BestHold each rerun HoldsByMask and
 * then sort, index or pick from its 32 results.
 */
#include "strategy/HoldValues.h"

#include "rules/ExpectedWin.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace qn {
namespace {

constexpr int kHandSize = 5;
// 2 to the kHandSize: one hold for each subset of the five positions, indexed by its held mask.
constexpr unsigned kHoldCount = 32;

using Wide = __int128;

// n · Σ x² − (Σ x)²: the variance times n², never negative.
Wide ScaledVariance(const HoldValue& v)
{
    // Both products are taken in 128 bits because winSquareSum times draws can pass the int64
    // range.
    return static_cast<Wide>(v.winSquareSum) * v.draws - static_cast<Wide>(v.winSum) * v.winSum;
}

}  // namespace

RankWins WinsFor(GameType type, int coins, const HandTable& pays)
{
    if (coins < 1 || coins > kMaxCoins)
        throw std::invalid_argument("coins must be 1 to 5");
    RankWins wins{};
    // Codes without a pay row in this game keep the 0 of the value-initialised array.
    for (int code = 0; code < kRankCodeCount; ++code)
        if (const auto row = PayRowFor(type, code))
            wins[static_cast<std::size_t>(code)] = WinAmount(pays, row->category, coins);
    return wins;
}

double HoldValue::WinVariance() const
{
    const double n = static_cast<double>(draws);
    // Dividing the scaled form by n squared gives the variance of one draw's win.
    return static_cast<double>(ScaledVariance(*this)) / (n * n);
}

int HoldValue::HeldCount() const
{
    return std::popcount(static_cast<unsigned>(held));
}

bool IsBetterHold(const HoldValue& a, const HoldValue& b)
{
    if (const auto win = CompareExpectedWins(a.winSum, a.draws, b.winSum, b.draws); win != 0)
        return win > 0;
    // Compares varA / na² with varB / nb² without division by multiplying each scaled variance by
    // the other hold's draws squared.
    const Wide varianceA = ScaledVariance(a) * (static_cast<Wide>(b.draws) * b.draws);
    const Wide varianceB = ScaledVariance(b) * (static_cast<Wide>(a.draws) * a.draws);
    if (varianceA != varianceB)
        return varianceA < varianceB;
    if (a.HeldCount() != b.HeldCount())
        return a.HeldCount() > b.HeldCount();
    // The leftmost position where the two differ decides: the hold keeping it comes first.
    const unsigned differ = static_cast<unsigned>(a.held ^ b.held);
    // differ & -differ isolates the lowest set bit, the leftmost differing position. Example:
    // a.held 0b00101 and b.held 0b00110 give differ 0b00011 and lowest bit 0b00001; a keeps it, so
    // a comes first. Equal masks answer false both ways, keeping the order strict.
    return differ != 0 && (a.held & (differ & -differ)) != 0;
}

HoldEvaluator::HoldEvaluator(GameType type, int coins)
    : HoldEvaluator(type, coins, PayTableFor(type))
{
}

HoldEvaluator::HoldEvaluator(GameType type, int coins, const HandTable& pays)
    : m_type(type), m_counts(DrawCounts::For(type)), m_wins(WinsFor(type, coins, pays))
{
}

AllHolds HoldEvaluator::HoldsByMask(const FiveCards& deal) const
{
    const int deck = m_counts.deckSize();
    std::array<int, kHandSize> cards{};
    for (int i = 0; i < kHandSize; ++i) {
        // Cards become 0-based indices into this game's deck so they can be range-checked and
        // counted.
        cards[i] = deal[static_cast<std::size_t>(i)] - m_counts.firstCode();
        if (cards[i] < 0 || cards[i] >= deck)
            throw std::invalid_argument("a card that is not in this game's deck");
    }
    std::array<int, kHandSize> order{0, 1, 2, 3, 4};
    // order lists the positions by rising card index, so every subset built from it below is
    // already rising.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return cards[a] < cards[b]; });
    for (int j = 1; j < kHandSize; ++j)
        if (cards[order[j]] == cards[order[j - 1]])
            throw std::invalid_argument("a card dealt twice");

    // Hands containing each subset of the deal, then by inclusion-exclusion the hands that
    // contain the held cards and none of the others.
    std::array<RankTally, kHoldCount> endings{};
    // Bit j of subset picks the j-th smallest card, and held records that card's original
    // position, so endings is indexed by held mask.
    for (unsigned subset = 0; subset < kHoldCount; ++subset) {
        std::array<int, kHandSize> sorted{};
        int size = 0;
        unsigned held = 0;
        for (int j = 0; j < kHandSize; ++j)
            if (subset & (1u << j)) {
                sorted[size++] = cards[order[j]];
                held |= 1u << order[j];
            }
        endings[held] = m_counts.HandsContaining(sorted.data(), size);
    }
    // Each pass removes, for one position, the hands that also contain it. After all five passes,
    // endings[0b00011] counts hands with positions 0 and 1 and none of 2, 3 or 4.
    for (unsigned bit = 1; bit < kHoldCount; bit <<= 1)
        for (unsigned held = 0; held < kHoldCount; ++held)
            if (!(held & bit))
                for (int r = 0; r < kRankCodeCount; ++r)
                    endings[held][r] -= endings[held | bit][r];

    AllHolds holds{};
    for (unsigned held = 0; held < kHoldCount; ++held) {
        HoldValue& v = holds[held];
        v.held = static_cast<uint8_t>(held);
        v.endings = endings[held];
        // Each hold draws the same count of cards from those left. Example: a 52-card deck and two
        // cards held give C(47, 3) = 16215.
        v.draws = Choose(deck - kHandSize, kHandSize - std::popcount(held));
        for (int r = 0; r < kRankCodeCount; ++r) {
            const int64_t win = m_wins[static_cast<std::size_t>(r)];
            v.winSum += v.endings[r] * win;
            v.winSquareSum += v.endings[r] * win * win;
        }
    }
    return holds;
}

AllHolds HoldEvaluator::RankedHolds(const FiveCards& deal) const
{
    AllHolds holds = HoldsByMask(deal);
    std::sort(holds.begin(), holds.end(), IsBetterHold);
    return holds;
}

HoldValue HoldEvaluator::ValueOf(const FiveCards& deal, unsigned held) const
{
    if (held >= kHoldCount)
        throw std::invalid_argument("a hold names positions 1 to 5");
    return HoldsByMask(deal)[held];
}

HoldValue HoldEvaluator::BestHold(const FiveCards& deal) const
{
    const AllHolds holds = HoldsByMask(deal);
    // min_element under the "better" order returns the first best hold, the one a full sort would
    // put first.
    return *std::min_element(holds.begin(), holds.end(), IsBetterHold);
}

}  // namespace qn
