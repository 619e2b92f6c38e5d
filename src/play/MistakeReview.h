#pragma once
// Strategy > Review Mistakes: the current game's mistakes, newest first, as the dialog lists them.

#include "play/MistakeLog.h"

#include <QString>
#include <vector>

namespace qn {

struct Menus;
struct Round;
struct TrainerState;

struct MistakeRow {
    QString deal;  // "A♥ K♥ Q♥ J♥ 2♣"
    QString held;  // the hold drawn, "none" for nothing
    QString best;
    QString cost;  // "12.50"
    QString line;  // "3: 4 to a royal flush" of the table hints quote; empty while it is being made
};

// The mistakes of the game on the table, newest first.
std::vector<TrainerMistake> MistakesToReview(const TrainerState& trainer, const Round& round);

// Their rows. Asking for the lines starts the making of the tables.
std::vector<MistakeRow> MistakeRows(const TrainerState& trainer, const Menus& menus, const std::vector<TrainerMistake>& mistakes);

}  // namespace qn
