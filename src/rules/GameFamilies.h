#pragma once
// The families of games, and the lines the statistics and Hands Defined show for each kind of
// game. A family owns the evaluator's rules (wild cards, the lowest paying pair, four of a kind
// split by rank and kicker or not); the games of one family share the strategy engine's tables.

#include "rules/HandEvaluator.h"
#include "rules/HandTable.h"

#include <cstdint>
#include <span>

namespace qn {

// A category's row in the statistics dialog and report.
struct StatsRow {
    const char* label;
    HandCategory category;
};

// A line of Hands Defined: the hand's name, how many tabs follow it, and what it means.
struct HandDefinition {
    const char* name;
    int tabs;
    const char* meaning;
};

struct GameFamily {
    const char* id;  // "jacks", "tens", "bonus", "deuces", "joker", ...
    HandRules rules;
    std::span<const int16_t> unpaidCodes;  // the hand-rank codes it deals that its games never pay
    const char* optionsErrorTitle;         // title of an error while choosing the game
    const char* menuGroup;                 // the Options › Game submenu group: "Jacks or Better"
    // What the game file's four-of-a-kind line counts, in order, in a game that pays one of these
    // categories beyond the plain four; a game that pays none of them writes the one plain count.
    // A family's list never changes once files are written with it.
    std::span<const HandCategory> fileFourCounts = {};
};

extern const GameFamily kJacksFamily;
extern const GameFamily kTensFamily;
extern const GameFamily kBonusFamily;
extern const GameFamily kDeucesFamily;
extern const GameFamily kJokerFamily;
extern const GameFamily kAcesEightsFamily;
extern const GameFamily kDoubleJokerFamily;

// The menu groups in the order the Options › Game submenu shows them.
std::span<const char* const> MenuGroups();

// Statistics rows and Hands Defined lines, by the kind of pay table that uses them.
namespace rows {
extern const std::span<const StatsRow> kJacksStats, kTensStats, kBonusStats, kDoubleDoubleStats,
    kAcesFacesStats, kDeucesStats, kJokerStats, kAcesEightsStats, kDoubleJokerStats;
extern const std::span<const HandDefinition> kJacksHands, kTensHands, kBonusHands, kDoubleDoubleHands,
    kAcesFacesHands, kDeucesHands, kJokerHands, kAcesEightsHands, kDoubleJokerHands;
}  // namespace rows

}  // namespace qn
