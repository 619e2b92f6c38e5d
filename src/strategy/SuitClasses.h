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
    FiveCards cards{};  // the Jokers dealt come first: code 0, then 53
    int32_t deals = 0;  // deals in the class: 24 / (product of factorials of equal masks), times
                        // the ways to pick its Jokers from the deck's

};

// Every class of five-card deals from the 52 cards, and with `jokers` Jokers in the deck also
// those holding one or two of them (the rank-mask classes of the other cards; the Jokers are
// alike, so a class with one of two Jokers stands for both). 134,459 classes for 52 cards.
std::vector<DealClass> DealClasses(int jokers);

}  // namespace qn
