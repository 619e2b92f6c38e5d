#include "rules/Multipliers.h"

#include "rules/GameVariants.h"

#include <algorithm>

namespace qn {
namespace {

// One row from the multipliers of the categories a kind of game pays, by name.
struct Earned {
    HandCategory category;
    uint8_t multiplier;
};

constexpr MultiplierRow RowOf(std::initializer_list<Earned> earned)
{
    MultiplierRow row{};
    for (const Earned& e : earned)
        row[e.category] = e.multiplier;
    return row;
}

// The kinds without wild cards agree from the full house down but for the straight and flush.
constexpr MultiplierTables JacksLike(uint8_t straight, uint8_t flush, std::initializer_list<Earned> threeTop,
                                     std::initializer_list<Earned> fiveTop, std::initializer_list<Earned> tenTop)
{
    MultiplierTables tables{RowOf(threeTop), RowOf(fiveTop), RowOf(tenTop)};
    for (MultiplierRow* row : {&tables.threeLines, &tables.fiveLines, &tables.tenLines}) {
        (*row)[FullHouse] = 12;
        (*row)[Flush] = flush;
        (*row)[Straight] = straight;
        (*row)[ThreeOfAKind] = 4;
        (*row)[TwoPair] = 3;
        (*row)[HighPair] = 2;
    }
    return tables;
}

const MultiplierRow* RowFor(const MultiplierTables& tables, int lines)
{
    switch (lines) {
    case 3:
        return &tables.threeLines;
    case 5:
        return &tables.fiveLines;
    case 10:
        return &tables.tenLines;
    default:
        return nullptr;
    }
}

constexpr int kLineCounts[] = {3, 5, 10};

}  // namespace

const MultiplierTables kJacksMultipliers = JacksLike(
    7, 11, {{RoyalFlush, 2}, {StraightFlush, 2}, {FourOfAKind, 2}},
    {{RoyalFlush, 2}, {StraightFlush, 2}, {FourOfAKind, 3}},
    {{RoyalFlush, 7}, {StraightFlush, 7}, {FourOfAKind, 3}});

// Four aces and four 2-4 are paid apart; the kicker fours count with their rank. Bonus and Double
// Bonus earn alike above the full house, and differ only for the flush.
constexpr std::initializer_list<Earned> kBonusTopThreeLines = {
    {RoyalFlush, 2},      {StraightFlush, 2},     {FourAces, 2},         {FourAcesWithKicker, 2},
    {FourTwosToFours, 2}, {FourLowWithKicker, 2}, {FourFivesToKings, 2},
};
constexpr std::initializer_list<Earned> kBonusTopFiveLines = {
    {RoyalFlush, 2},      {StraightFlush, 2},     {FourAces, 2},         {FourAcesWithKicker, 2},
    {FourTwosToFours, 2}, {FourLowWithKicker, 2}, {FourFivesToKings, 3},
};
constexpr std::initializer_list<Earned> kBonusTopTenLines = {
    {RoyalFlush, 4},      {StraightFlush, 4},     {FourAces, 4},         {FourAcesWithKicker, 4},
    {FourTwosToFours, 4}, {FourLowWithKicker, 4}, {FourFivesToKings, 3},
};
const MultiplierTables kBonusMultipliers = JacksLike(8, 11, kBonusTopThreeLines, kBonusTopFiveLines, kBonusTopTenLines);
const MultiplierTables kDoubleBonusMultipliers =
    JacksLike(8, 10, kBonusTopThreeLines, kBonusTopFiveLines, kBonusTopTenLines);

// Every hand above the full house earns 2 at every line count.
const MultiplierTables kTripleDoubleMultipliers =
    JacksLike(8, 10, kBonusTopThreeLines, kBonusTopThreeLines, kBonusTopThreeLines);

namespace {
constexpr MultiplierRow DeucesRow(uint8_t top, uint8_t fiveOfAKind)
{
    return RowOf({{RoyalFlush, top},
                  {FourDeuces, top},
                  {RoyalWithDeuces, top},
                  {FiveOfAKind, fiveOfAKind},
                  {StraightFlush, 12},
                  {FourOfAKind, 7},
                  {FullHouse, 5},
                  {Flush, 5},
                  {Straight, 3},
                  {ThreeOfAKind, 2}});
}
}  // namespace

const MultiplierTables kDeucesMultipliers{DeucesRow(2, 2), DeucesRow(2, 3), DeucesRow(4, 3)};

std::span<const int> MultiplierLineCounts()
{
    return kLineCounts;
}

bool IsMultiplierLineCount(int lines)
{
    return std::find(std::begin(kLineCounts), std::end(kLineCounts), lines) != std::end(kLineCounts);
}

bool OffersMultipliers(GameType type)
{
    return type->multipliers != nullptr;
}

int MultiplierEarned(GameType type, HandCategory category, int lines)
{
    if (!type->multipliers || category < 0 || category >= kHandCategoryCount)
        return 1;
    const MultiplierRow* row = RowFor(*type->multipliers, lines);
    return row && (*row)[category] > 0 ? (*row)[category] : 1;
}

}  // namespace qn
