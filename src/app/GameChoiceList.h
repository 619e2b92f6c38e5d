#pragma once
// What Options › Choose Game lists: every playable game, grouped by family in the order of the
// Game submenu, with its pays and its perfect-play figures at five coins ("…" until they arrive).

#include "rules/GameVariants.h"

#include <QString>
#include <vector>

namespace qn {

struct Round;
struct TrainerState;

struct GameChoice {
    GameType type;
    QString group;      // "Bonus"
    QString name;       // "Double Bonus 10/7"
    QString pays;       // per coin, top row down: "250-50-160-80-50-10-7-5-3-1-1"
    QString returnRate;  // "100.1725 %", or "…"
    QString deviation;  // "5.3399", or "…"
};

inline constexpr int kChoiceCoins = 5;

// Every playable game in the list's order: by family as the Game submenu groups them, built-in
// games in their menu order inside a group and saved tables after them.
std::vector<GameType> GamesInMenuOrder();

// Asks for the figures still missing (they arrive through the trainer's figures listeners).
std::vector<GameChoice> GameChoices(TrainerState& trainer);
// The row of the game being played.
std::size_t PlayedChoice(const Round& round, const std::vector<GameChoice>& choices);

}  // namespace qn
