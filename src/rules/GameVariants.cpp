#include "rules/GameVariants.h"

#include "rules/GameError.h"

#include <algorithm>
#include <array>

namespace qn {
namespace {

// ---- Families ---------------------------------------------------------------------------------

// The lines of Hands Defined, each defined once and listed by the families that pay the hand.
constexpr HandDefinition kRoyalFlushLine{"Royal Flush", 1, "Ten through Ace of the same suit."};
constexpr HandDefinition kStraightFlushLine{"Straight Flush", 1, "Five cards of the same suit in sequence."};
constexpr HandDefinition kFourOfAKindLine{"Four of a Kind", 1, "Four cards with the same face value."};
constexpr HandDefinition kFullHouseLine{"Full House", 1, "A Pair and Three of a Kind in the same hand."};
constexpr HandDefinition kFlushLine{"Flush", 2, "Five cards of the same suit not in sequence."};
constexpr HandDefinition kStraightLine{"Straight", 2, "Five cards in sequence but not of the same suit."};
constexpr HandDefinition kThreeOfAKindLine{"Three of a Kind", 1, "Three cards with the same face value."};
constexpr HandDefinition kTwoPairLine{"Two Pair", 2, "Two sets of two cards with the same face value."};
constexpr HandDefinition kFiveOfAKindLine{"Five of a Kind", 1, "Five cards with the same face value."};

constexpr HandDefinition kJacksDefinitions[] = {
    kRoyalFlushLine, kStraightFlushLine, kFourOfAKindLine, kFullHouseLine, kFlushLine, kStraightLine,
    kThreeOfAKindLine, kTwoPairLine, {"Jacks or Better", 1, "Two Jacks, Queens, Kings, or Aces."},
};
constexpr HandDefinition kDeucesDefinitions[] = {
    kRoyalFlushLine,
    {"Four Deuces", 1, "All four wild cards."},
    {"Royal w/Deuce", 1, "Royal Flush with at least one wild card."},
    kFiveOfAKindLine,
    {"", 2, "(Requires at least one wild card.)"},
    kStraightFlushLine, kFourOfAKindLine, kFullHouseLine, kFlushLine, kStraightLine, kThreeOfAKindLine,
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
constexpr StatsRow kDeucesStatsRows[] = {
    {"Royal Flush", RoyalFlush},       {"Four Deuces", FourDeuces},       {"Royal w/ Deuces", RoyalWithDeuces},
    {"Five of a Kind", FiveOfAKind},   {"Straight Flush", StraightFlush}, {"Four of a Kind", FourOfAKind},
    {"Full House", FullHouse},         {"Flush", Flush},                  {"Straight", Straight},
    {"Three of a Kind", ThreeOfAKind},
};
constexpr StatsRow kJokerStatsRows[] = {
    {"Royal Flush", RoyalFlush},     {"Five of a Kind", FiveOfAKind}, {"Royal w/ Joker", RoyalWithJoker},
    {"Straight Flush", StraightFlush}, {"Four of a Kind", FourOfAKind}, {"Full House", FullHouse},
    {"Flush", Flush},                {"Straight", Straight},          {"Three of a Kind", ThreeOfAKind},
    {"Two Pair", TwoPair},           {"Kings Or Better", HighPair},
};

// Below a high pair nothing pays; Deuces Wild pays nothing below three of a kind.
constexpr int16_t kNothingPays[] = {0};
constexpr int16_t kNothingBelowTripsPays[] = {0, 1, 2};

constexpr GameFamily kJacksFamily{"jacks", {false, false, 11, false}, kNothingPays, "Jacks Or Better", "Options Menu - Jacks or Better",
                                  kJacksStatsRows, kJacksDefinitions};
constexpr GameFamily kDeucesFamily{"deuces", {true, false, 11, false}, kNothingBelowTripsPays, "Deuces Wild", "Options Menu - Deuces Wild",
                                   kDeucesStatsRows, kDeucesDefinitions};
constexpr GameFamily kJokerFamily{"joker", {false, true, 13, false}, kNothingPays, "Joker Poker", "Options Menu - Joker Poker",
                                  kJokerStatsRows, kJokerDefinitions};

// ---- Pay-table rows ---------------------------------------------------------------------------

// Top to bottom. Codes 4 and 5 (a straight, a ten-to-ace straight) share the straight row.
constexpr PayRow kJacksRows[] = {
    {CodesOf({13}), RoyalFlush, 3000, 35, 19, "ROYAL FLUSH"},      {CodesOf({9}), StraightFlush, 3005, 48, 17, "STRAIGHT FLUSH"},
    {CodesOf({8}), FourOfAKind, 3006, 62, 18, "FOUR OF A KIND"},   {CodesOf({7}), FullHouse, 3008, 76, 16, "FULL HOUSE"},
    {CodesOf({6}), Flush, 3009, 90, 14, "FLUSH"},                  {CodesOf({4, 5}), Straight, 3010, 104, 13, "STRAIGHT"},
    {CodesOf({3}), ThreeOfAKind, 3007, 118, 15, "THREE OF A KIND"}, {CodesOf({2}), TwoPair, 3011, 132, 12, "TWO PAIR"},
    {CodesOf({1}), HighPair, 3013, 146, 11, "JACKS OR BETTER"},
};
constexpr PayRow kDeucesRows[] = {
    {CodesOf({13}), RoyalFlush, 3000, 35, 19, "ROYAL FLUSH"},
    {CodesOf({12}), FourDeuces, 3001, 48, 17, "FOUR DEUCES"},
    {CodesOf({11}), RoyalWithDeuces, 3003, 62, 18, "WILD ROYAL FLUSH"},
    {CodesOf({10}), FiveOfAKind, 3002, 76, 16, "FIVE OF A KIND"},
    {CodesOf({9}), StraightFlush, 3005, 90, 14, "STRAIGHT FLUSH"},
    {CodesOf({8}), FourOfAKind, 3006, 104, 13, "FOUR OF A KIND"},
    {CodesOf({7}), FullHouse, 3008, 118, 15, "FULL HOUSE"},
    {CodesOf({6}), Flush, 3009, 132, 12, "FLUSH"},
    {CodesOf({4, 5}), Straight, 3010, 146, 12, "STRAIGHT"},
    {CodesOf({3}), ThreeOfAKind, 3007, 160, 11, "THREE OF A KIND"},
};
constexpr PayRow kJokerRows[] = {
    {CodesOf({13}), RoyalFlush, 3000, 35, 19, "ROYAL FLUSH"},
    {CodesOf({10}), FiveOfAKind, 3002, 48, 17, "FIVE OF A KIND"},
    {CodesOf({11}), RoyalWithJoker, 3004, 62, 18, "JOKER ROYAL FLUSH"},
    {CodesOf({9}), StraightFlush, 3005, 76, 16, "STRAIGHT FLUSH"},
    {CodesOf({8}), FourOfAKind, 3006, 90, 14, "FOUR OF A KIND"},
    {CodesOf({7}), FullHouse, 3008, 104, 13, "FULL HOUSE"},
    {CodesOf({6}), Flush, 3009, 118, 15, "FLUSH"},
    {CodesOf({4, 5}), Straight, 3010, 132, 12, "STRAIGHT"},
    {CodesOf({3}), ThreeOfAKind, 3007, 146, 12, "THREE OF A KIND"},
    {CodesOf({2}), TwoPair, 3011, 160, 11, "TWO PAIR"},
    {CodesOf({1}), HighPair, 3012, 174, 11, "KINGS OR BETTER"},
};

// ---- The games --------------------------------------------------------------------------------

//                                   RF   4D  RwD  RwJ  5K  SF  4K  FH  Fl  St  3K  2P  HP
const std::array<GameVariant, 4> kVariants{{
    {"dw", "DeucesWild", "Deuces Wild", "Deuces &Wild", "DeucesWild", false, 3, true, &kDeucesFamily,
     HandTable{{250, 200, 25, 0, 15, 9, 5, 3, 2, 2, 1, 0, 0}}, kDeucesRows,
     {4000, 4006, {30, 115, 16, 120}, 4007, {488, 135, 24, 84}, 4000, 138}},
    {"jb85", "JacksOrBetter", "8/5 Jacks Or Better", "Jacks or Better &8/5", "JacksOrBetter", true, 1, true,
     &kJacksFamily, HandTable{{250, 0, 0, 0, 0, 50, 25, 8, 5, 4, 3, 2, 1}}, kJacksRows,
     {8500, 2000, kJacksBannerBox, 0, kHiddenBannerBox, 8500, 124}},
    {"jb96", "JacksOrBetter96", "9/6 Jacks Or Better", "Jacks or Better &9/6", "JacksOrBetter96", false, 2, false,
     &kJacksFamily, HandTable{{250, 0, 0, 0, 0, 50, 25, 9, 6, 4, 3, 2, 1}}, kJacksRows,
     {9600, 2000, kJacksBannerBox, 0, kHiddenBannerBox, 9600, 124}},
    // The Joker Poker royal pays 400 per coin, so one to four coins pay 400..1600 as the pay table
    // shows and five coins the 4000 every game pays.
    {"jp", "JokerPoker", "Joker Poker", "&Joker Poker", "JokerPoker", false, 4, false, &kJokerFamily,
     HandTable{{400, 0, 0, 100, 200, 50, 20, 7, 5, 3, 2, 1, 1}}, kJokerRows,
     {5000, 5006, {28, 115, 18, 103}, 5007, {492, 115, 18, 103}, 5000, 152}},
}};

}  // namespace

GameType::GameType(std::size_t index) : index_(index)
{
    if (index >= kVariants.size())
        throw GameError(err::SubscriptOutOfRange);
}

const GameVariant& GameType::operator*() const
{
    return kVariants[index_];
}

std::span<const GameVariant> AllGameVariants()
{
    return kVariants;
}

std::vector<GameType> AllGameTypes()
{
    std::vector<GameType> types;
    for (std::size_t i = 0; i < kVariants.size(); ++i)
        types.emplace_back(i);
    return types;
}

std::vector<GameType> StartUpGameOrder()
{
    std::vector<GameType> types = AllGameTypes();
    std::stable_sort(types.begin(), types.end(),
                     [](GameType a, GameType b) { return a->startUpRank < b->startUpRank; });
    return types;
}

std::optional<GameType> GameTypeFromId(QStringView id)
{
    for (GameType type : AllGameTypes())
        if (id.compare(QLatin1String(type->id), Qt::CaseInsensitive) == 0)
            return type;
    return std::nullopt;
}

GameType GameTypeWithId(QStringView id)
{
    const std::optional<GameType> type = GameTypeFromId(id);
    if (!type)
        throw GameError(err::InvalidProcedureCall);
    return *type;
}

QString GameTypeId(GameType type)
{
    return QLatin1String(type->id);
}

QString GameFileName(GameType type)
{
    return QLatin1String(type->fileName);
}

std::optional<GameType> GameTypeOfFileName(QStringView name)
{
    for (GameType type : AllGameTypes())
        if (name == QLatin1String(type->fileName))
            return type;
    return std::nullopt;
}

QString GameTitle(GameType type)
{
    return QString::fromLatin1(type->menuCaption).remove(QLatin1Char('&'));
}

HandTable PayTableFor(GameType type)
{
    return type->pays;
}

int64_t WinAmount(const HandTable& pays, HandCategory category, int coins)
{
    if (category < 0 || category >= kHandCategoryCount)
        throw GameError(err::SubscriptOutOfRange);
    if (category == RoyalFlush && coins >= kMaxCoins)
        return kRoyalFiveCoinPay;
    return static_cast<int64_t>(coins) * pays[category];
}

std::optional<PayRow> PayRowFor(GameType type, int rankCode)
{
    if (rankCode < 0 || rankCode >= kRankCodeCount)
        return std::nullopt;
    for (const PayRow& row : type->rows)
        if (row.codes & (RankCodes{1} << rankCode))
            return row;
    return std::nullopt;
}

std::vector<PayRow> PayRowsOf(GameType type)
{
    return {type->rows.begin(), type->rows.end()};
}

QString HandName(int labelPicture)
{
    for (const GameVariant& variant : kVariants)
        for (const PayRow& row : variant.rows)
            if (row.labelPicture == labelPicture)
                return QLatin1String(row.handName);
    return {};
}

}  // namespace qn
