#pragma once
// DrawCounts: for every set of 0..5 cards of a game's deck, how many five-card hands contain it,
// split by hand-rank code. From these, the hands a hold can end in (every hand containing the
// held cards and none of the discards) follow by inclusion-exclusion over the 32 subsets of the
// deal, without evaluating a single draw. The counts carry no pays, so one table serves every
// bet and pay table.
//
// Cards are deck indices 0..N-1: the card code minus the deck's first code (0 with a Joker,
// else 1). A set of k indices c1 < c2 < ... < ck has the colex index C(c1,1) + C(c2,2) + ... +
// C(ck,k), which numbers the k-sets of the deck 0..C(N,k)-1.

#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qn {

using RankTally = std::array<int32_t, kRankCodeCount>;

class DrawCounts {
public:
    // Built on first use for each game type (about 2.6 to 2.9 million evaluations on two
    // threads) and shared read-only afterwards; safe to call from any thread.
    static const DrawCounts& For(GameType type);
    // True once For(type) would answer without building anything.
    static bool IsBuilt(GameType type);

    explicit DrawCounts(const GameFamily& family);

    bool deucesWild() const { return m_rules.deucesWild(); }
    bool jokerPoker() const { return m_rules.joker(); }
    int deckSize() const { return m_deckSize; }
    int16_t firstCode() const { return m_firstCode; }

    // Hands containing the sorted deck indices cards[0..size), by rank code. size 0..5.
    RankTally HandsContaining(const int* cards, int size) const;

private:
    HandRules m_rules;
    int m_deckSize;
    int16_t m_firstCode;
    std::vector<uint8_t> m_rankOfHand;  // by colex index of the five cards
    std::vector<uint8_t> m_fourCounts;  // kRankCodeCount per four-card set
    std::vector<uint16_t> m_threeCounts;
    std::vector<uint32_t> m_smallCounts[3];  // sets of 0, 1 and 2 cards
};

// C(n, k) for 0 <= n <= 55, 0 <= k <= 6.
int64_t Choose(int n, int k);
// Colex index of the sorted deck indices cards[0..size).
int64_t ColexIndex(const int* cards, int size);

}  // namespace qn
