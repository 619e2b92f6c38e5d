/*
 * Turns five card codes into a hand-rank code. Each wild card becomes 0 and is counted, the codes
 * are sorted for the flush test, then re-sorted as face values for the pair and straight tests.
 * The flush and straight scores are added, a higher pair score replaces the sum, and a natural
 * four of a kind is split by the family's FourGroups.
 */
#include "rules/HandEvaluator.h"

#include "rules/Cards.h"

#include <algorithm>

namespace qn {

bool IsWildCard(int code, const HandRules& rules)
{
    if (IsJoker(code))
        return rules.jokers > 0;
    return rules.wildRank != 0 && code >= 1 && code <= kLastCard && FaceValue(code) == rules.wildRank;
}

void SortHand(FiveCards& a)
{
    std::sort(a.begin(), a.end());
}

int16_t FlushScore(const FiveCards& a, const EvalRules& rules)
{
    const auto first = static_cast<std::size_t>(rules.wildCount);
    if (first > 4)
        return 0;
    const int low = a[first];
    const int high = a[4];
    // Wild 0s sort first, so a[first] is the lowest natural code; the hand is one suit when it and
    // a[4] fall in one block of 13 codes, e.g. 15 and 26 both lie in 14..26.
    const bool oneSuit = high < 14 || (low > 13 && high < 27) || (low > 26 && high < 40) ||
                         (low > 39 && high < 53);
    return oneSuit ? rank::Flush : 0;
}

int16_t PairScore(const FiveCards& a, const EvalRules& rules)
{
    const int wild = rules.wildCount;
    // Counts equal pairs, wild 0s included: a pair 1, two pair 2, three of a kind 3, full house
    // 3+1=4, four of a kind 6.
    int count = 0;
    int value = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = i + 1; j < a.size(); ++j)
            if (a[i] == a[j]) {
                ++count;
                value = a[i];
            }
    if (count == 4)
        count = rank::FullHouse;
    else if (count == 6)
        count = rank::FourOfAKind;

    // Without a wild card a lone pair pays only from lowestPair up or as aces; with one, any pair
    // becomes three of a kind below.
    if (count == 1 && wild == 0) {
        if (value < rules.lowestPair && value != 1)
            count = 0;
    }
    // The wild cards pair among themselves as 0s; each adds one to the largest group.
    if (wild > 0) {
        switch (count) {
        case 1: count = rank::ThreeOfAKind; break;
        // Two wild 0s and a pair of 5s count 1+1=2 pairs, four 5s; one wild card with two pair
        // also counts 2, a full house.
        case 2: count = wild == 1 ? rank::FullHouse : rank::FourOfAKind; break;
        case 3: count = rank::FourOfAKind; break;
        case rank::FullHouse: count = rank::FiveOfAKind; break;
        case rank::FourOfAKind: count = wild == 1 ? rank::FiveOfAKind : rank::FourDeuces; break;
        default: break;
        }
    }
    if (rules.jokerPairsHighCard && wild == 1 && count == 0)
        for (int16_t v : a)
            if (v == 1 || (v != 0 && v >= rules.lowestPair))
                count = rank::HighPair;
    return static_cast<int16_t>(count);
}

int16_t StraightScore(const FiveCards& a, const EvalRules& rules)
{
    const int wild = rules.wildCount;
    if (wild == 0) {
        // Ten to ace sorts as 1,10,11,12,13, hence the gap of 9.
        if (a[1] == a[0] + 1 && a[2] == a[1] + 1 && a[3] == a[2] + 1 && a[4] == a[3] + 1)
            return rank::Straight;  // Ace-2-3-4-5 included
        if (a[1] == a[0] + 9 && a[2] == a[1] + 1 && a[3] == a[2] + 1 && a[4] == a[3] + 1)
            return rank::TenToAceStraight;
        return 0;
    }

    // The summed gaps between natural values equal the highest minus the lowest; wild cards fill a
    // spread of 4 or less.
    int spread = 0;
    bool ace = false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (a[i] > 0) {
            if (a[i + 1] == a[i])
                return 0;  // a pair is never a straight
            spread += a[i + 1] - a[i];
        }
        if (a[i] == 1)
            ace = true;
    }
    // With all natural values from 10 up the wild cards complete upwards: 10, J, K and two wild
    // cards is ten-to-ace.
    if (spread <= 4) {
        for (int16_t v : a)
            if (v != 0 && v < 10)
                return rank::Straight;
        return rank::TenToAceStraight;
    }
    // A, J, Q with two wild cards spreads 11 with the ace as 1 but 3 as 14.
    if (!ace)
        return 0;
    FiveCards aceHigh = a;
    for (int16_t& v : aceHigh)
        if (v == 1)
            v = 14;
    SortHand(aceHigh);
    int spreadAceHigh = 0;
    for (std::size_t i = 0; i < 4; ++i)
        if (aceHigh[i] > 0)
            spreadAceHigh += aceHigh[i + 1] - aceHigh[i];
    return spreadAceHigh <= 4 ? rank::TenToAceStraight : 0;
}

int16_t FourGroupCode(std::span<const FourGroup> groups, int fourValue, int kickerValue)
{
    for (const FourGroup& group : groups)
        if (((group.faces >> fourValue) & 1u) && (group.kickers == 0 || ((group.kickers >> kickerValue) & 1u)))
            return group.code;
    return rank::FourOfAKind;
}

Evaluation EvaluateHand(const FiveCards& codes, const HandRules& handRules)
{
    Evaluation result;
    EvalRules rules{0, handRules.lowestPair, handRules.jokers > 0 && handRules.wildRank == 0};
    // Wild cards become 0 and sort first.
    FiveCards a = codes;
    for (int16_t& v : a)
        if (IsWildCard(v, handRules)) {
            v = 0;
            ++rules.wildCount;
        }
    SortHand(a);
    const int16_t flush = FlushScore(a, rules);

    for (int16_t& v : a)
        if (v != 0)
            v = FaceValue(v);
    SortHand(a);

    const int16_t pair = PairScore(a, rules);
    const int16_t straight = StraightScore(a, rules);
    // Flush 6 plus straight 4 makes 10, a straight flush; flush plus ten-to-ace makes 11, which
    // with a wild card is already WildRoyalFlush.
    int16_t rankCode = static_cast<int16_t>(flush + straight);
    if (rankCode == rank::Flush + rank::Straight)
        rankCode = rank::StraightFlush;
    else if (rankCode == rank::Flush + rank::TenToAceStraight && rules.wildCount == 0)
        rankCode = rank::NaturalRoyalFlush;
    // A full house beats a flush this way; a pair never comes with a straight, which then scores
    // 0.
    if (pair > rankCode)
        rankCode = pair;
    // Sorted face values of four of a kind without a wild card: the middle card is one of the four,
    // and the kicker sits at one end.
    if (rankCode == rank::FourOfAKind && rules.wildCount == 0)
        rankCode = FourGroupCode(handRules.fourGroups, a[2], a[0] == a[2] ? a[4] : a[0]);

    result.rank = rankCode;
    // The state keeps the count of wild deuces only; a Joker is not counted there.
    result.wildCount = handRules.wildRank != 0 ? rules.wildCount : int16_t{0};
    result.scoreHand = a;
    return result;
}

}  // namespace qn
