#pragma once
// Deals up to a permutation of the suits. Swapping suits changes no hand's rank in any of the
// games, so deals that differ only by it have the same hold values. A deal is fixed by the four
// 13-bit masks of the ranks it holds in each suit; a suit permutation permutes the masks, so a
// class is a multiset of four masks, written here with the masks in falling order (Hearts,
// Diamonds, Clubs, Spades), and it holds as many deals as the masks have distinct arrangements.

#include "rules/HandEvaluator.h"

#include <cstdint>
#include <vector>

namespace qn {

struct DealClass {
    FiveCards cards{};  // the Joker, when dealt, comes first
    int32_t deals = 0;  // deals in the class: 24 / (product of factorials of equal masks)
};

// Every class of five-card deals from the 52 cards, and with `joker` also those holding the Joker
// (its rank-mask classes of the other four cards). 134,459 classes for 52 cards.
std::vector<DealClass> DealClasses(bool joker);

}  // namespace qn
