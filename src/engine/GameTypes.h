#pragma once
// The four game types as constants: pay per coin of each hand category, the pay-table rows
// (highlight label, row top, win sound) and the pictures and boxes of the table. The pay-table
// pictures print their pays from these same constants, so payout and picture cannot disagree.

#include "engine/HandTable.h"
#include "engine/TableModel.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace qn {

struct Game;

enum class GameType { JacksOrBetter85, JacksOrBetter96, DeucesWild, JokerPoker };
inline constexpr GameType kAllGameTypes[] = {GameType::JacksOrBetter85, GameType::JacksOrBetter96,
                                             GameType::DeucesWild, GameType::JokerPoker};

// "jb85", "jb96", "dw", "jp" in any letter case.
std::optional<GameType> GameTypeFromId(QStringView id);
QString GameTypeId(GameType type);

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

inline constexpr Rect kGridLabelBox{54, 33, 431, 156};
// Coin column k (1..5) of the pay table.
Rect CoinColumnBox(GameType type, int coins);

}  // namespace qn
