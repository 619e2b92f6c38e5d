#pragma once
// The model's own next-hand multipliers: which rounds play with them, what each line carries and
// what the table's badges must show. It reads the player's choices and the model's own evaluation
// of the drawn hands, never the game's round.

#include "randomplay/RandomPlayChecks.h"

#include <optional>
#include <vector>

namespace qn::test {

// The record of the game the player chose: what the next round is dealt on.
GameType ChosenRecord(const RandomPlayModel& model);

// The player's check, on a game that offers the feature, at a line count it is played on.
bool MultipliersPlay(const RandomPlayModel& model, GameType type);
// The multiplier `line` (0 the player's) carries into its next hand on `type`.
int CarriedMultiplier(const RandomPlayModel& model, GameType type, int line);
// The credits a coin bet on every hand costs on `type`: a line's coin costs two with multipliers.
int64_t ModelCoinCost(const RandomPlayModel& model, GameType type);

// Every line back to 1 and no drawn round on the table.
void DropMultipliers(RandomPlayModel& model);

// A drawn round on `type`: each line's hand made `categories` (nothing where it pays nothing).
// Answers the multiplier each line's win is paid times, and moves each line on to what its hand
// earned.
std::vector<int> ScoreModelLines(RandomPlayModel& model, GameType type,
                                 const std::vector<std::optional<HandCategory>>& categories);

// The game file at `path` holds `expected` as its multipliers line, or none when that is empty.
std::optional<QString> FileMultipliersFault(const QString& path, const QString& expected);

// The Options › Multipliers item shows the model's check and is offered where the feature plays;
// every line's badge shows the model's multipliers.
std::optional<QString> MultiplierFault(const Game& game, const RandomPlayModel& model);

}  // namespace qn::test
