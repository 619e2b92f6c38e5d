#include "rules/GameFamilies.h"

namespace qn {
namespace {

// Each line is defined once and listed by the pay tables that pay the hand.
constexpr HandDefinition kRoyalFlushLine{"Royal Flush", 1, "Ten through Ace of the same suit."};
constexpr HandDefinition kStraightFlushLine{"Straight Flush", 1, "Five cards of the same suit in sequence."};
constexpr HandDefinition kFourOfAKindLine{"Four of a Kind", 1, "Four cards with the same face value."};
constexpr HandDefinition kFullHouseLine{"Full House", 1, "A Pair and Three of a Kind in the same hand."};
constexpr HandDefinition kFlushLine{"Flush", 2, "Five cards of the same suit not in sequence."};
constexpr HandDefinition kStraightLine{"Straight", 2, "Five cards in sequence but not of the same suit."};
constexpr HandDefinition kThreeOfAKindLine{"Three of a Kind", 1, "Three cards with the same face value."};
constexpr HandDefinition kTwoPairLine{"Two Pair", 2, "Two sets of two cards with the same face value."};
constexpr HandDefinition kFiveOfAKindLine{"Five of a Kind", 1, "Five cards with the same face value."};
constexpr HandDefinition kJacksOrBetterLine{"Jacks or Better", 1, "Two Jacks, Queens, Kings, or Aces."};
constexpr HandDefinition kFourAcesKickerLine{"4 Aces + 2-4", 1, "Four Aces with a 2, 3, or 4 as the fifth card."};
constexpr HandDefinition kFourLowKickerLine{"4 2-4 + A-4", 1, "Four 2s, 3s, or 4s with an Ace, 2, 3, or 4 as the fifth card."};
constexpr HandDefinition kFourAcesLine{"Four Aces", 1, "Four Aces."};
constexpr HandDefinition kFourLowLine{"Four 2-4", 2, "Four 2s, 3s, or 4s."};
constexpr HandDefinition kFourFivesToKingsLine{"Four 5-K", 2, "Four cards of the same face value from 5 to King."};

constexpr HandDefinition kJacksDefinitions[] = {
    kRoyalFlushLine, kStraightFlushLine, kFourOfAKindLine, kFullHouseLine, kFlushLine, kStraightLine,
    kThreeOfAKindLine, kTwoPairLine, kJacksOrBetterLine,
};
constexpr HandDefinition kTensDefinitions[] = {
    kRoyalFlushLine, kStraightFlushLine, kFourOfAKindLine, kFullHouseLine, kFlushLine, kStraightLine,
    kThreeOfAKindLine, kTwoPairLine, {"Tens or Better", 1, "Two Tens, Jacks, Queens, Kings, or Aces."},
};
constexpr HandDefinition kBonusDefinitions[] = {
    kRoyalFlushLine, kStraightFlushLine, kFourAcesLine, kFourLowLine, kFourFivesToKingsLine, kFullHouseLine,
    kFlushLine, kStraightLine, kThreeOfAKindLine, kTwoPairLine, kJacksOrBetterLine,
};
constexpr HandDefinition kDoubleDoubleDefinitions[] = {
    kRoyalFlushLine, kStraightFlushLine, kFourAcesKickerLine, kFourLowKickerLine, kFourAcesLine, kFourLowLine,
    kFourFivesToKingsLine, kFullHouseLine, kFlushLine, kStraightLine, kThreeOfAKindLine, kTwoPairLine,
    kJacksOrBetterLine,
};
constexpr HandDefinition kAcesFacesDefinitions[] = {
    kRoyalFlushLine, kStraightFlushLine, kFourAcesLine,
    {"Four J-K", 2, "Four Jacks, Queens, or Kings."},
    {"Four 2-10", 2, "Four cards of the same face value from 2 to 10."},
    kFullHouseLine, kFlushLine, kStraightLine, kThreeOfAKindLine, kTwoPairLine, kJacksOrBetterLine,
};
constexpr HandDefinition kDeucesDefinitions[] = {
    kRoyalFlushLine,
    {"Four Deuces", 1, "All four wild cards."},
    {"Royal w/Deuce", 1, "Royal Flush with at least one wild card."},
    kFiveOfAKindLine,
    {"", 2, "(Requires at least one wild card.)"},
    kStraightFlushLine, kFourOfAKindLine, kFullHouseLine, kFlushLine, kStraightLine, kThreeOfAKindLine,
};
constexpr HandDefinition kAcesEightsDefinitions[] = {
    kRoyalFlushLine, kStraightFlushLine,
    {"Four Aces/8s", 1, "Four Aces or four Eights."},
    {"Four 7s", 2, "Four Sevens."},
    kFourOfAKindLine, kFullHouseLine, kFlushLine, kStraightLine, kThreeOfAKindLine, kTwoPairLine, kJacksOrBetterLine,
};
constexpr HandDefinition kDoubleJokerDefinitions[] = {
    kRoyalFlushLine,
    {"Wild Royal", 1, "Royal Flush with one or both Jokers."},
    kFiveOfAKindLine,
    {"", 2, "(With one or both Jokers.)"},
    kStraightFlushLine, kFourOfAKindLine, kFullHouseLine, kFlushLine, kStraightLine, kThreeOfAKindLine,
    kTwoPairLine,
};
constexpr HandDefinition kJokerDefinitions[] = {
    kRoyalFlushLine,
    kFiveOfAKindLine,
    {"", 2, "(The fifth card is the Joker.)"},
    {"Royal w/Joker", 1, "Royal Flush with the Joker."},
    kStraightFlushLine, kFourOfAKindLine, kFullHouseLine, kFlushLine, kStraightLine, kThreeOfAKindLine,
    kTwoPairLine,
    {"Kings or Better", 1, "Two Kings, or Two Aces."},
};

constexpr StatsRow kJacksStatsRows[] = {
    {"Royal Flush", RoyalFlush}, {"Straight Flush", StraightFlush}, {"Four of a Kind", FourOfAKind},
    {"Full House", FullHouse},   {"Flush", Flush},                   {"Straight", Straight},
    {"Three of a Kind", ThreeOfAKind}, {"Two Pair", TwoPair},        {"Jacks Or Better", HighPair},
};
constexpr StatsRow kTensStatsRows[] = {
    {"Royal Flush", RoyalFlush}, {"Straight Flush", StraightFlush}, {"Four of a Kind", FourOfAKind},
    {"Full House", FullHouse},   {"Flush", Flush},                   {"Straight", Straight},
    {"Three of a Kind", ThreeOfAKind}, {"Two Pair", TwoPair},        {"Tens Or Better", HighPair},
};
constexpr StatsRow kBonusStatsRows[] = {
    {"Royal Flush", RoyalFlush}, {"Straight Flush", StraightFlush}, {"Four Aces", FourAces},
    {"Four 2-4", FourTwosToFours}, {"Four 5-K", FourFivesToKings}, {"Full House", FullHouse},
    {"Flush", Flush}, {"Straight", Straight}, {"Three of a Kind", ThreeOfAKind}, {"Two Pair", TwoPair},
    {"Jacks Or Better", HighPair},
};
constexpr StatsRow kDoubleDoubleStatsRows[] = {
    {"Royal Flush", RoyalFlush}, {"Straight Flush", StraightFlush}, {"Four Aces w/ 2-4", FourAcesWithKicker},
    {"Four 2-4 w/ A-4", FourLowWithKicker}, {"Four Aces", FourAces}, {"Four 2-4", FourTwosToFours},
    {"Four 5-K", FourFivesToKings}, {"Full House", FullHouse}, {"Flush", Flush}, {"Straight", Straight},
    {"Three of a Kind", ThreeOfAKind}, {"Two Pair", TwoPair}, {"Jacks Or Better", HighPair},
};
constexpr StatsRow kAcesFacesStatsRows[] = {
    {"Royal Flush", RoyalFlush}, {"Straight Flush", StraightFlush}, {"Four Aces", FourAces},
    {"Four J-K", FourJacksToKings}, {"Four 2-10", FourTwosToTens}, {"Full House", FullHouse},
    {"Flush", Flush}, {"Straight", Straight}, {"Three of a Kind", ThreeOfAKind}, {"Two Pair", TwoPair},
    {"Jacks Or Better", HighPair},
};
constexpr StatsRow kDeucesStatsRows[] = {
    {"Royal Flush", RoyalFlush},       {"Four Deuces", FourDeuces},       {"Royal w/ Deuces", RoyalWithDeuces},
    {"Five of a Kind", FiveOfAKind},   {"Straight Flush", StraightFlush}, {"Four of a Kind", FourOfAKind},
    {"Full House", FullHouse},         {"Flush", Flush},                  {"Straight", Straight},
    {"Three of a Kind", ThreeOfAKind},
};
constexpr StatsRow kAcesEightsStatsRows[] = {
    {"Royal Flush", RoyalFlush}, {"Straight Flush", StraightFlush}, {"Four Aces or 8s", FourAcesOrEights},
    {"Four 7s", FourSevens}, {"Four of a Kind", FourOfAKind}, {"Full House", FullHouse},
    {"Flush", Flush}, {"Straight", Straight}, {"Three of a Kind", ThreeOfAKind}, {"Two Pair", TwoPair},
    {"Jacks Or Better", HighPair},
};
constexpr StatsRow kDoubleJokerStatsRows[] = {
    {"Royal Flush", RoyalFlush},     {"Wild Royal", RoyalWithJoker}, {"Five of a Kind", FiveOfAKind},
    {"Straight Flush", StraightFlush}, {"Four of a Kind", FourOfAKind}, {"Full House", FullHouse},
    {"Flush", Flush},                {"Straight", Straight},          {"Three of a Kind", ThreeOfAKind},
    {"Two Pair", TwoPair},
};
constexpr StatsRow kJokerStatsRows[] = {
    {"Royal Flush", RoyalFlush},     {"Five of a Kind", FiveOfAKind}, {"Royal w/ Joker", RoyalWithJoker},
    {"Straight Flush", StraightFlush}, {"Four of a Kind", FourOfAKind}, {"Full House", FullHouse},
    {"Flush", Flush},                {"Straight", Straight},          {"Three of a Kind", ThreeOfAKind},
    {"Two Pair", TwoPair},           {"Kings Or Better", HighPair},
};

// Below a high pair nothing pays; the wild games pay nothing below three of a kind.
constexpr int16_t kNothingPays[] = {0};
constexpr int16_t kNothingBelowTripsPays[] = {0, 1, 2};

// The bonus family's four-of-a-kind line, as its files have always held it.
constexpr HandCategory kBonusFileFours[] = {FourOfAKind,     FourAcesWithKicker, FourLowWithKicker, FourAces,
                                            FourTwosToFours, FourFivesToKings,   FourJacksToKings,  FourTwosToTens};

constexpr const char* kMenuGroups[] = {"Jacks or Better", "Bonus", "Deuces Wild", "Joker Poker"};

// Fours paid apart, the first group that holds the four deciding.
constexpr FourGroup kBonusFours[] = {
    {FacesOf({1}), FacesOf({2, 3, 4}), rank::FourAcesLowKicker, "four aces with a 2, 3 or 4"},
    {FacesOf({1}), 0, rank::FourAces, "four aces"},
    {FacesOf({2, 3, 4}), FacesOf({1, 2, 3, 4}), rank::FourLowLowKicker, "four 2s, 3s or 4s with an ace, 2, 3 or 4"},
    {FacesOf({2, 3, 4}), 0, rank::FourLow, "four 2s, 3s or 4s"},
    {FacesOf({5, 6, 7, 8, 9, 10}), 0, rank::FourFivesToTens, "four 5s to 10s"},
    {FacesOf({11, 12, 13}), 0, rank::FourJacksToKings, "four jacks, queens or kings"},
};
constexpr FourGroup kAcesEightsFours[] = {
    {FacesOf({1, 8}), 0, rank::FourAcesOrEights, "four aces or eights"},
    {FacesOf({7}), 0, rank::FourSevens, "four sevens"},
};
constexpr HandCategory kAcesEightsFileFours[] = {FourOfAKind, FourAcesOrEights, FourSevens};

// Two Jokers: nothing below two pair pays.
constexpr int16_t kNothingBelowTwoPairPays[] = {0, 1};

}  // namespace

const GameFamily kJacksFamily{"jacks", {0, 0, 11, {}}, kNothingPays, "Options Menu - Jacks or Better", kMenuGroups[0]};
const GameFamily kTensFamily{"tens", {0, 0, 10, {}}, kNothingPays, "Options Menu - Tens or Better", kMenuGroups[0]};
const GameFamily kBonusFamily{"bonus", {0, 0, 11, kBonusFours}, kNothingPays, "Options Menu - Bonus", kMenuGroups[1], kBonusFileFours};
const GameFamily kDeucesFamily{"deuces", {2, 0, 11, {}}, kNothingBelowTripsPays, "Options Menu - Deuces Wild", kMenuGroups[2]};
const GameFamily kJokerFamily{"joker", {0, 1, 13, {}}, kNothingPays, "Options Menu - Joker Poker", kMenuGroups[3]};
const GameFamily kAcesEightsFamily{"aceseights", {0, 0, 11, kAcesEightsFours}, kNothingPays, "Options Menu - Bonus",
                                   kMenuGroups[1], kAcesEightsFileFours};
const GameFamily kDoubleJokerFamily{"doublejoker", {0, 2, 13, {}}, kNothingBelowTwoPairPays,
                                    "Options Menu - Joker Poker", kMenuGroups[3]};

std::span<const char* const> MenuGroups()
{
    return kMenuGroups;
}

namespace rows {
const std::span<const StatsRow> kJacksStats = kJacksStatsRows;
const std::span<const StatsRow> kTensStats = kTensStatsRows;
const std::span<const StatsRow> kBonusStats = kBonusStatsRows;
const std::span<const StatsRow> kDoubleDoubleStats = kDoubleDoubleStatsRows;
const std::span<const StatsRow> kAcesFacesStats = kAcesFacesStatsRows;
const std::span<const StatsRow> kDeucesStats = kDeucesStatsRows;
const std::span<const StatsRow> kJokerStats = kJokerStatsRows;
const std::span<const StatsRow> kAcesEightsStats = kAcesEightsStatsRows;
const std::span<const StatsRow> kDoubleJokerStats = kDoubleJokerStatsRows;
const std::span<const HandDefinition> kJacksHands = kJacksDefinitions;
const std::span<const HandDefinition> kTensHands = kTensDefinitions;
const std::span<const HandDefinition> kBonusHands = kBonusDefinitions;
const std::span<const HandDefinition> kDoubleDoubleHands = kDoubleDoubleDefinitions;
const std::span<const HandDefinition> kAcesFacesHands = kAcesFacesDefinitions;
const std::span<const HandDefinition> kDeucesHands = kDeucesDefinitions;
const std::span<const HandDefinition> kJokerHands = kJokerDefinitions;
const std::span<const HandDefinition> kAcesEightsHands = kAcesEightsDefinitions;
const std::span<const HandDefinition> kDoubleJokerHands = kDoubleJokerDefinitions;
}  // namespace rows

}  // namespace qn
