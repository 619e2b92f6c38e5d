#include "rules/HandEvaluator.h"

#include "rules/Cards.h"

#include <utility>

namespace qn {
namespace {

int WildCardsOf(const FiveCards& a, const EvalRules& rules)
{
    if (rules.jokerPoker)
        return a[0] == kJoker ? 1 : 0;
    return rules.wildCount;
}

}  // namespace

void SortHand(FiveCards& a, bool deucesWild)
{
    if (deucesWild)
        for (int16_t& v : a)
            if (IsDeuce(v))
                v = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = i + 1; j < a.size(); ++j)
            if (a[i] > a[j])
                std::swap(a[i], a[j]);
}

int16_t FlushScore(const FiveCards& a, const EvalRules& rules)
{
    std::size_t first = 0;
    if (rules.deucesWild)
        first = static_cast<std::size_t>(rules.wildCount);
    else if (a[0] == kJoker)
        first = 1;
    if (first > 4)
        return 0;
    const int low = a[first];
    const int high = a[4];
    const bool oneSuit = high < 14 || (low > 13 && high < 27) || (low > 26 && high < 40) ||
                         (low > 39 && high < 53);
    return oneSuit ? rank::Flush : 0;
}

int16_t PairScore(const FiveCards& a, const EvalRules& rules)
{
    const int wild = WildCardsOf(a, rules);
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

    if (count == 1 && wild == 0) {
        if (value < rules.lowestPair && value != 1)
            count = 0;
    }
    if (wild > 0) {
        switch (count) {
        case 1: count = rank::ThreeOfAKind; break;
        case 2: count = wild == 1 ? rank::FullHouse : rank::FourOfAKind; break;
        case 3: count = rank::FourOfAKind; break;
        case rank::FullHouse: count = rank::FiveOfAKind; break;
        case rank::FourOfAKind: count = wild == 1 ? rank::FiveOfAKind : rank::FourDeuces; break;
        default: break;
        }
    }
    if (rules.jokerPoker && wild == 1 && count == 0)
        for (int16_t v : a)
            if (v == 13 || v == 1)
                count = rank::HighPair;
    return static_cast<int16_t>(count);
}

int16_t StraightScore(const FiveCards& a, const EvalRules& rules)
{
    const int wild = WildCardsOf(a, rules);
    if (wild == 0) {
        if (a[1] == a[0] + 1 && a[2] == a[1] + 1 && a[3] == a[2] + 1 && a[4] == a[3] + 1)
            return rank::Straight;  // Ace-2-3-4-5 included
        if (a[1] == a[0] + 9 && a[2] == a[1] + 1 && a[3] == a[2] + 1 && a[4] == a[3] + 1)
            return rank::TenToAceStraight;
        return 0;
    }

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
    if (spread <= 4) {
        for (int16_t v : a)
            if (v != 0 && v < 10)
                return rank::Straight;
        return rank::TenToAceStraight;
    }
    if (!ace)
        return 0;
    FiveCards aceHigh = a;
    for (int16_t& v : aceHigh)
        if (v == 1)
            v = 14;
    SortHand(aceHigh, rules.deucesWild);
    int spreadAceHigh = 0;
    for (std::size_t i = 0; i < 4; ++i)
        if (aceHigh[i] > 0)
            spreadAceHigh += aceHigh[i + 1] - aceHigh[i];
    return spreadAceHigh <= 4 ? rank::TenToAceStraight : 0;
}

int16_t SplitFourCode(int fourValue, int kickerValue)
{
    const bool lowKicker = kickerValue >= 1 && kickerValue <= 4;
    if (fourValue == 1)
        return kickerValue >= 2 && kickerValue <= 4 ? rank::FourAcesLowKicker : rank::FourAces;
    if (fourValue <= 4)
        return lowKicker ? rank::FourLowLowKicker : rank::FourLow;
    return fourValue <= 10 ? rank::FourFivesToTens : rank::FourJacksToKings;
}

Evaluation EvaluateHand(const FiveCards& codes, const HandRules& handRules)
{
    Evaluation result;
    const bool deucesWild = handRules.deucesWild;
    EvalRules rules{deucesWild, handRules.joker, 0, handRules.lowestPair};
    FiveCards a = codes;
    SortHand(a, deucesWild);
    if (deucesWild)
        for (int16_t v : a)
            if (v == 0)
                ++rules.wildCount;
    const int16_t flush = FlushScore(a, rules);

    // Face values; the Joker stays 0 and in Deuces Wild the wild cards read as 2, which the
    // second sort turns back into 0.
    const int16_t jokerValue = deucesWild ? 2 : 0;
    for (int16_t& v : a)
        v = v == 0 ? jokerValue : FaceValue(v);
    SortHand(a, deucesWild);

    const int16_t pair = PairScore(a, rules);
    const int16_t straight = StraightScore(a, rules);
    int16_t rankCode = static_cast<int16_t>(flush + straight);
    if (rankCode == rank::Flush + rank::Straight)
        rankCode = rank::StraightFlush;
    else if (rankCode == rank::Flush + rank::TenToAceStraight && a[0] != 0 && rules.wildCount == 0)
        rankCode = rank::NaturalRoyalFlush;
    if (pair > rankCode)
        rankCode = pair;
    // Sorted face values of four of a kind without a wild card: the middle card is one of the four,
    // and the kicker sits at one end.
    if (handRules.splitFours && rankCode == rank::FourOfAKind && rules.wildCount == 0 && a[0] != 0)
        rankCode = SplitFourCode(a[2], a[0] == a[2] ? a[4] : a[0]);

    result.rank = rankCode;
    result.wildCount = rules.wildCount;
    result.scoreHand = a;
    return result;
}

}  // namespace qn
