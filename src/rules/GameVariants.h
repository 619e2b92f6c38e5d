#pragma once
// A game is one record, a GameVariant: its names (menu, settings key, game file, statistics), its
// family (which cards are wild, whether the deck holds the Joker, how the hands are named and
// defined), its pays, the rows of its pay table and their pictures and sounds. Every list, menu,
// order, file name, settings key, statistics row and help text is derived from the array of
// records, so a game that differs only in its pays is one more record.
//
// A GameType names one record; it compares and copies like a number.

#include "rules/GameFamilies.h"
#include "rules/HandEvaluator.h"
#include "rules/HandTable.h"
#include "rules/Multipliers.h"
#include "rules/TableRect.h"

#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace qn {

// One row of a game's pay table, top to bottom.
// A set of hand-rank codes, one bit each.
using RankCodes = uint32_t;
constexpr RankCodes CodesOf(std::initializer_list<int> codes)
{
    RankCodes set = 0;
    for (int code : codes)
        set |= RankCodes{1} << code;
    return set;
}

struct PayRow {
    RankCodes codes;        // the hand-rank codes that land here
    HandCategory category;  // the pay-table index of its pay and count
    int labelPicture;       // its name lit in WinHighlight
    int top;                // row top in table pixels
    int16_t sound;          // winning tune
    const char* handName;   // as the pay table prints it, in capitals
};

struct GameLayout {
    int payTablePicture;   // GridLabel
    int labelLeftPicture;  // LabelLeft
    Rect labelLeftBox;
    int labelRightPicture;  // 0: LabelRight hidden
    Rect labelRightBox;
    int coinColumnBase;  // picture of column k is base + k
    int coinColumnHeight;
};

// The banner box of the Jacks games, and the one that hides the unused banner.
inline constexpr Rect kJacksBannerBox{161, 170, 220, 19};
inline constexpr Rect kHiddenBannerBox{1, 1, 1, 1};

struct GameVariant {
    const char* id;            // the analyser's and the settings' id: "jb85"
    const char* fileName;      // line 1 of a game file: "JacksOrBetter"
    const char* statsName;     // the statistics' game name: "8/5 Jacks Or Better"
    const char* menuCaption;   // the Options menu item: "Jacks or Better &8/5"
    const char* settingsKey;   // its check mark in the settings store's Options section; nullptr: none
    bool checkedByDefault;     // checked when the store holds no value yet
    int startUpRank;           // start-up plays the checked game of the lowest rank
    bool lockedDuringDoubleUp;  // its menu item is disabled while Double Up is offered
    const GameFamily* family;
    HandTable pays;            // pay per coin of every category
    std::span<const PayRow> rows;
    GameLayout layout;
    const char* handsDefinedName;  // "Jacks Or Better", in the Hands Defined title
    std::span<const StatsRow> statsRows;
    std::span<const HandDefinition> handsDefined;
    const char* bannerText = nullptr;  // painted under a painted pay table where there is room
    int savedFrom = -1;   // a player's saved pay table: the index of the game it started from
    bool removed = false;  // a saved table deleted during this run: hidden, never played again
    const MultiplierTables* multipliers = nullptr;  // next-hand multipliers; nullptr: not offered
};

class GameType {
public:
    // The record at `index` of AllGameVariants(); raises a GameError for any other number.
    explicit GameType(std::size_t index);

    const GameVariant& operator*() const;
    const GameVariant* operator->() const { return &**this; }
    std::size_t index() const { return index_; }
    auto operator<=>(const GameType&) const = default;

private:
    std::size_t index_;
};

// Every game, in the order of the Options menu (also the order the game-file writer and the
// statistics test the check marks in).
std::span<const GameVariant> AllGameVariants();
std::vector<GameType> AllGameTypes();
// The order start-up tests the stored check marks in (also Hands Defined's).
std::vector<GameType> StartUpGameOrder();

// The id ("jb85", "ddb96", "dw", ...) in any letter case, the exact spelling first; a saved
// table's id is "table:" + name.
std::optional<GameType> GameTypeFromId(QStringView id);
// The built-in games' ids, for usage messages: "dw, jb85, jb96, jp, bp85, ...".
QString BuiltInGameIds();
// The game of a known id; raises a GameError (invalid procedure call) for any other.
GameType GameTypeWithId(QStringView id);
QString GameTypeId(GameType type);

// The game file's line-1 name of a type ("DeucesWild", "JacksOrBetter", "JacksOrBetter96",
// "JokerPoker", "DoubleDoubleBonus96", "PayTable:My 9/5 Jacks"), and the type such a name stands
// for (letter case counts, except in a saved table's name).
QString GameFileName(GameType type);
std::optional<GameType> GameTypeOfFileName(QStringView name);

// The game's name as the menus, the trainer, the analysis and the screen reader spell it: its menu
// caption without the access-key mark ("Jacks or Better 8/5", "Deuces Wild").
QString GameTitle(GameType type);

// Pay per coin of every category.
HandTable PayTableFor(GameType type);

// The most coins one hand takes; the pay table has a column for each of 1..kMaxCoins.
inline constexpr int kMaxCoins = 5;

// Credits won by `coins` coins on a paying category: coins x pay, except a natural royal flush
// with five coins, which pays 4000 in every game (or five times its pay, when a player's table
// makes that more).
inline constexpr int kRoyalFiveCoinPay = 4000;
int64_t WinAmount(const HandTable& pays, HandCategory category, int coins);

// The row of a hand-rank code in the game, or nothing when that hand does not pay there.
std::optional<PayRow> PayRowFor(GameType type, int rankCode);
// Every row of the game, top to bottom.
std::vector<PayRow> PayRowsOf(GameType type);

// The name of a win-highlight label picture as the pay tables print it; empty for any other
// number.
QString HandName(int labelPicture);
// The pay row whose name a win-highlight label picture shows.
std::optional<PayRow> PayRowOfLabelPicture(int number);

// ---- Players' saved pay tables --------------------------------------------------------------
// A saved table is a game of its own: the game it started from with the player's pays. It is
// added to the records at run time, after the built-in games.

inline constexpr int kMaxSavedPayTables = 200;
inline constexpr int kMaxSavedNameLength = 40;

struct SavedPayTable {
    QString name;  // "My 9/5 Jacks"
    GameType base;
    HandTable pays;
};

// A saved table's name tells it apart in any letter case: "low" and "LOW" name one table.
bool SameSavedName(QStringView a, QStringView b);
// Why a table named `name` cannot be added now, in words: kMaxSavedPayTables other tables are
// kept already, or this run has made as many records as it can hold; empty when it can.
QString SavedTableRoomProblem(QStringView name);
// Adds the table as a game and returns it; a saved table of the same name (in any letter case) is
// removed (a record never changes its pays). Raises a GameError when the name is no valid name
// (SavedNameProblem), the base is itself a saved table, or there is no room
// (SavedTableRoomProblem, err::Overflow with its words).
GameType RegisterSavedPayTable(const SavedPayTable& table);
// Hides a saved table for the rest of the run; its GameType stays valid but is never listed.
void RemoveSavedPayTable(GameType type);
// The saved table of that name (in any letter case), not removed.
std::optional<GameType> SavedGameNamed(QStringView name);
// Why `name` cannot name a saved table (empty, too long, a control character, the name of a
// built-in game); empty when it can.
QString SavedNameProblem(QStringView name);
// The saved table's name; empty for a built-in game.
QString SavedName(GameType type);
// The games a player can choose: every built-in game and every saved table not removed.
std::vector<GameType> PlayableGameTypes();
// The prefix line 1 of a game file puts before a saved table's name.
inline constexpr char kSavedFilePrefix[] = "PayTable:";

// The pay-table pictures and boxes of the game.
inline const GameLayout& LayoutOf(GameType type)
{
    return type->layout;
}

}  // namespace qn
