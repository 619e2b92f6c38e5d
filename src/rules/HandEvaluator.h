#pragma once
// Hand evaluation: five card codes to a hand-rank code. Wild cards are not substituted; they are
// counted, and each test lets them fill its gaps: the flush test skips them, the pair test adds
// them to the largest group, the straight test lets them fill a spread of five values.
//
// Hand-rank codes: 0 nothing, 1 high pair, 2 two pair, 3 three of a kind, 4 straight,
// 5 ten-to-ace straight, 6 flush, 7 full house, 8 four of a kind, 9 straight flush,
// 10 five of a kind, 11 royal flush with a wild card, 12 four deuces, 13 natural royal flush.
// Codes from 14 up are fours of a kind a family pays apart by rank and kicker (its FourGroups),
// in place of 8: 14 four aces with a 2, 3 or 4; 15 other four aces; 16 four 2s, 3s or 4s with an
// ace, 2, 3 or 4; 17 other four 2s to 4s; 18 four 5s to 10s; 19 four jacks to kings; 20 four aces
// or eights; 21 four sevens.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace qn {

using FiveCards = std::array<int16_t, 5>;

// A bit a face value (Ace 1 .. King 13), for the sets of ranks a rule names.
using FaceSet = uint16_t;
constexpr FaceSet FacesOf(std::initializer_list<int> faces)
{
    FaceSet set = 0;
    for (int face : faces)
        set = static_cast<FaceSet>(set | (1u << face));
    return set;
}

// Four of a kind paid apart: four of a face value in `faces`, with a fifth card in `kickers`
// (any card when empty), ends in `code`. The first group of a family that holds a four decides;
// a four that no group holds stays code 8. `name` is the hand in a player's words.
struct FourGroup {
    FaceSet faces;
    FaceSet kickers;
    int16_t code;
    const char* name;  // "four aces with a 2, 3 or 4"
};

// What a family's evaluator does, as data: which cards are wild, the lowest pair that counts as a
// high pair (a face value; a pair of aces always does), and its fours paid apart.
struct HandRules {
    int16_t wildRank = 0;  // the face value whose four cards are wild (2: deuces); 0 for none
    int16_t jokers = 0;    // jokers in the deck (0, 1 or 2), each wild
    int16_t lowestPair = 11;
    std::span<const FourGroup> fourGroups{};  // empty: every four of a kind is code 8

    bool HasWildCards() const { return wildRank != 0 || jokers > 0; }
    bool deucesWild() const { return wildRank == 2; }
    bool joker() const { return jokers > 0; }
    bool splitFours() const { return !fourGroups.empty(); }
};

// The card is wild under the rules: a Joker of the deck, or a card of the wild rank.
bool IsWildCard(int code, const HandRules& rules);

struct EvalRules {
    int16_t wildCount = 0;  // wild cards in the hand
    int16_t lowestPair = 11;
    bool jokerPairsHighCard = false;  // a lone Joker with a card of a paying pair's rank is that pair
};

namespace rank {
inline constexpr int16_t Nothing = 0, HighPair = 1, TwoPair = 2, ThreeOfAKind = 3, Straight = 4,
                         TenToAceStraight = 5, Flush = 6, FullHouse = 7, FourOfAKind = 8,
                         StraightFlush = 9, FiveOfAKind = 10, WildRoyalFlush = 11, FourDeuces = 12,
                         NaturalRoyalFlush = 13, FourAcesLowKicker = 14, FourAces = 15,
                         FourLowLowKicker = 16, FourLow = 17, FourFivesToTens = 18, FourJacksToKings = 19,
                         FourAcesOrEights = 20, FourSevens = 21;
}
// Arrays indexed by hand-rank code have this many entries.
inline constexpr int kRankCodeCount = 22;

// Sorts the five values ascending.
void SortHand(FiveCards& a);
// 6 when all natural cards share a suit, else 0. Expects sorted codes, wild cards first as 0.
int16_t FlushScore(const FiveCards& a, const EvalRules& rules);
// 0, 1, 2, 3, 7, 8, 10 or 12. Expects sorted face values with wild cards as 0.
int16_t PairScore(const FiveCards& a, const EvalRules& rules);
// 0, 4 or 5. Expects sorted face values with wild cards as 0.
int16_t StraightScore(const FiveCards& a, const EvalRules& rules);

struct Evaluation {
    int16_t rank = 0;
    int16_t wildCount = 0;  // wild cards of the wild rank (deuces); Jokers are not counted
    FiveCards scoreHand{};  // face values, sorted, wild cards as 0
};

// Evaluates five different card codes of the game's deck. The same function serves the table and
// the analyser.
Evaluation EvaluateHand(const FiveCards& codes, const HandRules& rules);

// The code of four of `fourValue` with the kicker `kickerValue` (aces 1) under the groups.
int16_t FourGroupCode(std::span<const FourGroup> groups, int fourValue, int kickerValue);

}  // namespace qn
