#pragma once
// The four game types as constants: pay per coin of each hand category, the pay-table rows
// (highlight label, row top, win sound) and the pictures and boxes of the table. The pay-table
// pictures print their pays from these same constants, so payout and picture cannot disagree.

#include "engine/HandTable.h"
#include "engine/TableModel.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qn {

struct Game;
struct GameState;

enum class GameType { JacksOrBetter85, JacksOrBetter96, DeucesWild, JokerPoker };
inline constexpr GameType kAllGameTypes[] = {GameType::JacksOrBetter85, GameType::JacksOrBetter96,
                                             GameType::DeucesWild, GameType::JokerPoker};

// "jb85", "jb96", "dw", "jp" in any letter case.
std::optional<GameType> GameTypeFromId(QStringView id);
QString GameTypeId(GameType type);

// The game file's line-1 name of a type ("DeucesWild", "JacksOrBetter", "JacksOrBetter96",
// "JokerPoker"), and the type such a name stands for (letter case counts).
QString GameFileName(GameType type);
std::optional<GameType> GameTypeOfFileName(QStringView name);

// The game's name as the menus and what the trainer, analysis and screen reader say spell it:
// "Jacks or Better 8/5", "Jacks or Better 9/6", "Deuces Wild", "Joker Poker".
QString GameTitle(GameType type);
// The Options menu item of a game type.
MenuItem& GameMenuItem(Menus& menus, GameType type);
const MenuItem& GameMenuItem(const Menus& menus, GameType type);
// Checks the item of `type` and clears the other game items.
void CheckOnlyGameItem(Menus& menus, GameType type);

// The stored settings may check several game items. These are the orders in which the items are
// tested; the first checked one is the game.
// Start-up (and Hands Defined, which tells the Jacks games apart only by name): 8/5 first.
inline constexpr std::array<GameType, 4> kStartUpGameOrder{GameType::JacksOrBetter85, GameType::JacksOrBetter96,
                                                           GameType::DeucesWild, GameType::JokerPoker};
// The game-file writer and the statistics' game name: Deuces Wild first.
inline constexpr std::array<GameType, 4> kGameFileGameOrder{GameType::DeucesWild, GameType::JacksOrBetter85,
                                                            GameType::JacksOrBetter96, GameType::JokerPoker};
// The first checked game item in `order`; nothing when no game item is checked.
std::optional<GameType> CheckedGameType(const Menus& menus, std::span<const GameType> order);

// The game-state flags a game type sets: bDeucesWild, bJokerPoker and iWildOffset.
void ApplyGameFlags(GameState& state, GameType type);

// The game being played: from the wild-card flags, and for the Jacks games from the Options menu's
// check mark (8/5 and 9/6 share flags, rows and sounds but not the coin-column pictures).
GameType CurrentGameType(const Game& game);

// Pay per coin of every category.
HandTable PayTableFor(GameType type);

// Credits won by `coins` coins on a paying category: coins x pay, except a natural royal flush
// with five coins, which pays 4000 in every game.
inline constexpr int kRoyalFiveCoinPay = 4000;
int64_t WinAmount(const HandTable& pays, HandCategory category, int coins);

// One row of a game's pay table.
struct PayRow {
    HandCategory category;
    int labelPicture;  // 3000..3013, shown in WinHighlight
    int top;           // row top in table pixels
    int16_t sound;     // winning tune
};

// The row of a hand-rank code (0..13) in the game, or nothing when that hand does not pay there.
std::optional<PayRow> PayRowFor(GameType type, int rankCode);
// Every row of the game, top to bottom.
std::vector<PayRow> PayRowsOf(GameType type);

struct GameLayout {
    int payTablePicture;   // GridLabel
    int labelLeftPicture;  // LabelLeft
    Rect labelLeftBox;
    int labelRightPicture;  // 0: LabelRight hidden
    Rect labelRightBox;
    int coinColumnBase;  // picture of column k is base + k
    int coinColumnHeight;
};
const GameLayout& LayoutOf(GameType type);

// Coin column k (1..5) of the game's pay table.
Rect CoinColumnBox(GameType type, int coins);

}  // namespace qn
