#include "engine/GameTypes.h"

#include "engine/Cards.h"
#include "engine/Game.h"
#include "engine/GameError.h"
#include "engine/TableLayout.h"

#include <array>
#include <utility>

namespace qn {
namespace {

//                              RF   4D  RwD  RwJ  5K  SF  4K  FH  Fl  St  3K  2P  HP
constexpr HandTable kJacks85{{250, 0, 0, 0, 0, 50, 25, 8, 5, 4, 3, 2, 1}};
constexpr HandTable kJacks96{{250, 0, 0, 0, 0, 50, 25, 9, 6, 4, 3, 2, 1}};
constexpr HandTable kDeuces{{250, 200, 25, 0, 15, 9, 5, 3, 2, 2, 1, 0, 0}};
// The Joker Poker royal pays 400 per coin, so one to four coins pay 400..1600 as the pay table
// shows and five coins the 4000 every game pays.
constexpr HandTable kJokerPokerPays{{400, 0, 0, 100, 200, 50, 20, 7, 5, 3, 2, 1, 1}};

struct RowSpec {
    int rankCode;
    HandCategory category;
    int label;
    int top;
    int16_t sound;
};

// Top to bottom. Codes 4 and 5 (a straight, a ten-to-ace straight) share the straight row.
const std::vector<RowSpec> kJacksRows{
    {13, RoyalFlush, 3000, 35, 19},   {9, StraightFlush, 3005, 48, 17}, {8, FourOfAKind, 3006, 62, 18},
    {7, FullHouse, 3008, 76, 16},     {6, Flush, 3009, 90, 14},         {4, Straight, 3010, 104, 13},
    {3, ThreeOfAKind, 3007, 118, 15}, {2, TwoPair, 3011, 132, 12},      {1, HighPair, 3013, 146, 11},
};
const std::vector<RowSpec> kDeucesRows{
    {13, RoyalFlush, 3000, 35, 19},      {12, FourDeuces, 3001, 48, 17},
    {11, RoyalWithDeuces, 3003, 62, 18}, {10, FiveOfAKind, 3002, 76, 16},
    {9, StraightFlush, 3005, 90, 14},    {8, FourOfAKind, 3006, 104, 13},
    {7, FullHouse, 3008, 118, 15},       {6, Flush, 3009, 132, 12},
    {4, Straight, 3010, 146, 12},        {3, ThreeOfAKind, 3007, 160, 11},
};
const std::vector<RowSpec> kJokerRows{
    {13, RoyalFlush, 3000, 35, 19},     {10, FiveOfAKind, 3002, 48, 17},
    {11, RoyalWithJoker, 3004, 62, 18}, {9, StraightFlush, 3005, 76, 16},
    {8, FourOfAKind, 3006, 90, 14},     {7, FullHouse, 3008, 104, 13},
    {6, Flush, 3009, 118, 15},          {4, Straight, 3010, 132, 12},
    {3, ThreeOfAKind, 3007, 146, 12},   {2, TwoPair, 3011, 160, 11},
    {1, HighPair, 3012, 174, 11},
};

const std::vector<RowSpec>& RowSpecsOf(GameType type)
{
    switch (type) {
    case GameType::DeucesWild: return kDeucesRows;
    case GameType::JokerPoker: return kJokerRows;
    default: return kJacksRows;
    }
}

const std::array<GameLayout, 4> kLayouts{{
    {8500, 2000, kJacksBannerBox, 0, kHiddenBannerBox, 8500, 124},
    {9600, 2000, kJacksBannerBox, 0, kHiddenBannerBox, 9600, 124},
    {4000, 4006, {30, 115, 16, 120}, 4007, {488, 135, 24, 84}, 4000, 138},
    {5000, 5006, {28, 115, 18, 103}, 5007, {492, 115, 18, 103}, 5000, 152},
}};

}  // namespace

std::optional<GameType> GameTypeFromId(QStringView id)
{
    for (GameType type : kAllGameTypes)
        if (id.compare(GameTypeId(type), Qt::CaseInsensitive) == 0)
            return type;
    return std::nullopt;
}

QString GameTypeId(GameType type)
{
    switch (type) {
    case GameType::JacksOrBetter85: return QStringLiteral("jb85");
    case GameType::JacksOrBetter96: return QStringLiteral("jb96");
    case GameType::DeucesWild: return QStringLiteral("dw");
    case GameType::JokerPoker: return QStringLiteral("jp");
    }
    return {};
}

QString GameFileName(GameType type)
{
    switch (type) {
    case GameType::JacksOrBetter85: return QStringLiteral("JacksOrBetter");
    case GameType::JacksOrBetter96: return QStringLiteral("JacksOrBetter96");
    case GameType::DeucesWild: return QStringLiteral("DeucesWild");
    case GameType::JokerPoker: return QStringLiteral("JokerPoker");
    }
    return {};
}

QString GameTitle(GameType type)
{
    switch (type) {
    case GameType::JacksOrBetter85: return QStringLiteral("Jacks or Better 8/5");
    case GameType::JacksOrBetter96: return QStringLiteral("Jacks or Better 9/6");
    case GameType::DeucesWild: return QStringLiteral("Deuces Wild");
    case GameType::JokerPoker: return QStringLiteral("Joker Poker");
    }
    return {};
}

std::optional<GameType> GameTypeOfFileName(QStringView name)
{
    for (GameType type : kAllGameTypes)
        if (name == GameFileName(type))
            return type;
    return std::nullopt;
}

const MenuItem& GameMenuItem(const Menus& m, GameType type)
{
    switch (type) {
    case GameType::JacksOrBetter85: return m.OptionsMenu_JacksOrBetter;
    case GameType::JacksOrBetter96: return m.OptionsMenu_JacksOrBetter96;
    case GameType::DeucesWild: return m.OptionsMenu_DeucesWild;
    case GameType::JokerPoker: return m.OptionsMenu_JokerPoker;
    }
    return m.OptionsMenu_JacksOrBetter;
}

MenuItem& GameMenuItem(Menus& menus, GameType type)
{
    return const_cast<MenuItem&>(GameMenuItem(std::as_const(menus), type));
}

void CheckOnlyGameItem(Menus& menus, GameType type)
{
    for (GameType other : kAllGameTypes)
        GameMenuItem(menus, other).checked = other == type;
}

std::optional<GameType> CheckedGameType(const Menus& menus, std::span<const GameType> order)
{
    for (GameType type : order)
        if (GameMenuItem(menus, type).checked)
            return type;
    return std::nullopt;
}

void ApplyGameFlags(GameState& state, GameType type)
{
    state.bDeucesWild = type == GameType::DeucesWild;
    state.bJokerPoker = type == GameType::JokerPoker;
    state.iWildOffset = state.bDeucesWild ? kDeucesWildPictureOffset : 0;
}

GameType CurrentGameType(const Game& game)
{
    if (game.state.bDeucesWild)
        return GameType::DeucesWild;
    if (game.state.bJokerPoker)
        return GameType::JokerPoker;
    return game.menus.OptionsMenu_JacksOrBetter96.checked ? GameType::JacksOrBetter96
                                                          : GameType::JacksOrBetter85;
}

HandTable PayTableFor(GameType type)
{
    switch (type) {
    case GameType::JacksOrBetter85: return kJacks85;
    case GameType::JacksOrBetter96: return kJacks96;
    case GameType::DeucesWild: return kDeuces;
    case GameType::JokerPoker: return kJokerPokerPays;
    }
    return kJacks85;
}

int64_t WinAmount(const HandTable& pays, HandCategory category, int coins)
{
    if (category < 0 || category >= kHandCategoryCount)
        throw GameError(err::SubscriptOutOfRange);
    if (category == RoyalFlush && coins >= 5)
        return kRoyalFiveCoinPay;
    return static_cast<int64_t>(coins) * pays[category];
}

std::optional<PayRow> PayRowFor(GameType type, int rankCode)
{
    const int code = rankCode == 5 ? 4 : rankCode;
    for (const RowSpec& row : RowSpecsOf(type))
        if (row.rankCode == code)
            return PayRow{row.category, row.label, row.top, row.sound};
    return std::nullopt;
}

std::vector<PayRow> PayRowsOf(GameType type)
{
    std::vector<PayRow> rows;
    for (const RowSpec& row : RowSpecsOf(type))
        rows.push_back(PayRow{row.category, row.label, row.top, row.sound});
    return rows;
}

const GameLayout& LayoutOf(GameType type)
{
    return kLayouts[static_cast<std::size_t>(type)];
}

Rect CoinColumnBox(GameType type, int coins)
{
    if (coins < 1 || coins > 5)
        throw GameError(err::SubscriptOutOfRange);
    return CoinColumnBox(coins, LayoutOf(type).coinColumnHeight);
}

}  // namespace qn
