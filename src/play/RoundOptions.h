#pragma once
// The settings of how a round is played: how many hands share one deal (Options > Hands), whether
// the lines carry multipliers (Options > Multipliers) and how fast the cards come (Options >
// Speed). All are settings of the player, not of a game.

#include "table/TableModel.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace qn {

struct GameState;
struct Round;

enum class PlaySpeed : int16_t { Normal = 0, Fast = 1, Instant = 2 };

// A stored number of hands: one of kHandCounts, anything else (missing, junk) one hand.
int16_t HandsFromText(const std::optional<QString>& stored);
// A stored speed by its name in any case; anything else Normal.
PlaySpeed SpeedFromText(const std::optional<QString>& stored);
QString SpeedText(PlaySpeed speed);

// A pause of the specified pacing at `speed`: a quarter when Fast, none when Instant.
int32_t PacedMs(PlaySpeed speed, int32_t ms);

// The credits cover one more coin on every hand: Bet 1 and Play Max are offered.
bool CreditsCoverACoin(const GameState& s);

// The check marks of Options > Hands, Multipliers and Speed for the state's values.
void ShowRoundOptionChecks(Menus& menus, const GameState& s);
// Options > Multipliers: the player's check, available where the game and line count offer it.
void ShowMultipliersItem(Menus& menus, const Round& round);

}  // namespace qn
