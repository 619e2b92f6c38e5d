#pragma once
// Hand evaluation: five card codes to a hand-rank code 0..13. Wild cards are not substituted;
// they are counted, and each test lets them fill its gaps: the flush test skips them, the pair
// test adds them to the largest group, the straight test lets them fill a spread of five values.
//
// Hand-rank codes: 0 nothing, 1 high pair, 2 two pair, 3 three of a kind, 4 straight,
// 5 ten-to-ace straight, 6 flush, 7 full house, 8 four of a kind, 9 straight flush,
// 10 five of a kind, 11 royal flush with a wild card, 12 four deuces, 13 natural royal flush.
// A family that pays four of a kind by rank and by the fifth card (the kicker) has codes 14..19
// in place of 8: four aces with a 2, 3 or 4; other four aces; four 2s, 3s or 4s with an ace, 2, 3
// or 4; other four 2s to 4s; four 5s to 10s; four jacks to kings.

#include <array>
#include <cstdint>

namespace qn {

using FiveCards = std::array<int16_t, 5>;

// What a family's evaluator does: which cards are wild, the lowest pair that counts as a high
// pair (a face value; a pair of aces always does), and whether four of a kind is split.
struct HandRules {
    bool deucesWild = false;
    bool joker = false;  // the 53rd card, the Joker, is in the deck and wild
    int16_t lowestPair = 11;
    bool splitFours = false;
};

struct EvalRules {
    bool deucesWild = false;
    bool jokerPoker = false;
    int16_t wildCount = 0;  // wild deuces in the hand (Deuces Wild only)
    int16_t lowestPair = 11;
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

// In Deuces Wild every deuce (codes 2, 15, 28, 41, or face value 2) first becomes 0; then the
// five values are sorted ascending.
void SortHand(FiveCards& a, bool deucesWild);
// 6 when all natural cards share a suit, else 0. Expects sorted codes, wild cards first.
int16_t FlushScore(const FiveCards& a, const EvalRules& rules);
// 0, 1, 2, 3, 7, 8, 10 or 12. Expects sorted face values with wild cards as 0.
int16_t PairScore(const FiveCards& a, const EvalRules& rules);
// 0, 4 or 5. Expects sorted face values with wild cards as 0.
int16_t StraightScore(const FiveCards& a, const EvalRules& rules);

struct Evaluation {
    int16_t rank = 0;
    int16_t wildCount = 0;
    FiveCards scoreHand{};  // face values, sorted, wild cards as 0
};

// Evaluates five different card codes of the game (0..52). The same function serves the table
// and the analyser.
Evaluation EvaluateHand(const FiveCards& codes, const HandRules& rules);

// The split code (14..19) of four of a kind by its face value and the kicker's (aces 1).
int16_t SplitFourCode(int fourValue, int kickerValue);

}  // namespace qn
