#pragma once
// Where a player's command catches a GameError: the warning box that shows it, and the step runner
// that reports a failed step and lets the command go on.

#include "rules/GameError.h"

#include <QString>

namespace qn {

struct Game;

// Shows a warning box "N: text" with the given title. Neither ends the program nor clears anything.
void ReportError(Game& game, const GameError& error, const QString& title);

// Runs one step of a command. A GameError the step raises is reported under `title` and the
// command goes on with its next step. Returns false when the step failed.
template <typename Step>
bool RunStep(Game& game, const QString& title, Step&& step)
{
    try {
        step();
        return true;
    } catch (const GameError& e) {
        ReportError(game, e, title);
        return false;
    }
}

}  // namespace qn
